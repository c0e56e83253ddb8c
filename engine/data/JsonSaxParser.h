#pragma once
// nlohmann's parser feeding our own receivers: the one place where JSON text is read, so that
// the tree (JsonTreeBuilder) and the event list (JsonEvents) accept exactly the same texts and
// give the same reasons for the ones they refuse.
//
// A receiver has Null(), Bool(b), Integer(int64_t), Unsigned(uint64_t), Float(double),
// String(std::string&&), Key(std::string&&), BeginObject(), EndObject(), BeginArray(),
// EndArray(). It gets the events of a text in order, and for a text that fails, the events up to
// the failure (it is then thrown away).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/data/JsonText.h"

namespace engine {

class JsonSaxParser {
public:
    // False, with a one-line reason in *error, if the text is not one JSON value or is nested
    // deeper than JsonText::kMaxDepth. Never throws.
    template <typename Receiver>
    static bool Parse(std::string_view text, Receiver& receiver, std::string* error) {
        try {
            Handler<Receiver> handler(receiver);
            if (Json::sax_parse(text.begin(), text.end(), &handler)) return true;
            if (error) *error = handler.error().empty() ? "not a JSON text" : handler.error();
            return false;
        } catch (const std::exception& e) {  // out of memory, mostly
            if (error) *error = Readable(e.what());
            return false;
        }
    }

    // nlohmann's message without its "[json.exception...] " prefix, in printable ASCII.
    static std::string Readable(std::string_view message);

private:
    template <typename Receiver>
    class Handler {
    public:
        using number_integer_t = Json::number_integer_t;
        using number_unsigned_t = Json::number_unsigned_t;
        using number_float_t = Json::number_float_t;
        using string_t = Json::string_t;
        using binary_t = Json::binary_t;

        explicit Handler(Receiver& receiver) : receiver_(receiver) {}

        bool null() {
            receiver_.Null();
            return true;
        }
        bool boolean(bool value) {
            receiver_.Bool(value);
            return true;
        }
        bool number_integer(number_integer_t value) {
            receiver_.Integer(value);
            return true;
        }
        bool number_unsigned(number_unsigned_t value) {
            receiver_.Unsigned(value);
            return true;
        }
        bool number_float(number_float_t value, const string_t&) {
            receiver_.Float(value);
            return true;
        }
        bool string(string_t& value) {
            receiver_.String(std::move(value));
            return true;
        }
        bool binary(binary_t&) { return false; }
        bool start_object(std::size_t) {
            if (!Enter()) return false;
            receiver_.BeginObject();
            return true;
        }
        bool key(string_t& key) {
            receiver_.Key(std::move(key));
            return true;
        }
        bool end_object() {
            --depth_;
            receiver_.EndObject();
            return true;
        }
        bool start_array(std::size_t) {
            if (!Enter()) return false;
            receiver_.BeginArray();
            return true;
        }
        bool end_array() {
            --depth_;
            receiver_.EndArray();
            return true;
        }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
            error_ = Readable(e.what());
            return false;
        }

        const std::string& error() const { return error_; }

    private:
        // A deep text must not exhaust the stack of whoever walks the value later.
        bool Enter() {
            if (depth_ >= JsonText::kMaxDepth) {
                error_ = "nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels";
                return false;
            }
            ++depth_;
            return true;
        }

        Receiver& receiver_;
        std::size_t depth_ = 0;
        std::string error_;
    };
};

}  // namespace engine
