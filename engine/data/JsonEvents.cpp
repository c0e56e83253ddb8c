/*
 * Turns JSON text into a flat event list and reads it back by moving one position forward. Parse
 * resets all state, then JsonSaxParser calls the private receiver methods, which append events,
 * gather text in one shared string and track open containers by index. A container's begin event
 * learns where it ends, so a reader can skip it in one step or replay it into a tree builder.
 */
#include "engine/data/JsonEvents.h"

#include "engine/data/JsonSaxParser.h"
#include "engine/data/JsonTreeBuilder.h"

namespace engine {

bool JsonEvents::Parse(std::string_view text, std::string* error) {
    events_.clear();
    texts_.clear();
    open_.clear();
    at_ = 0;
    // A text's strings are never longer than the text; a record has about one event per 8 bytes.
    texts_.reserve(text.size());
    events_.reserve(text.size() / 8 + 1);
    if (JsonSaxParser::Parse(text, *this, error)) return true;
    events_.clear();
    texts_.clear();
    return false;
}

void JsonEvents::SkipValue() {
    const Event& event = events_[at_];
    // For [1,2] starting at index 0 the end event is at 3, so reading resumes at 4.
    at_ = (event.kind == Kind::BeginObject || event.kind == Kind::BeginArray) ? event.end + 1 : at_ + 1;
}

Json JsonEvents::TakeValue() {
    const Event& event = Peek();
    switch (event.kind) {
        case Kind::Null: ++at_; return nullptr;
        case Kind::Bool: ++at_; return event.boolean;
        case Kind::Integer: ++at_; return event.integer;
        case Kind::Unsigned: ++at_; return event.unsignedInteger;
        case Kind::Float: ++at_; return event.number;
        case Kind::String: ++at_; return std::string(TextOf(event));
        default: {
            Json root;
            JsonTreeBuilder tree(root, JsonTreeBuilder::RepeatedKeys::Merged);
            ReplayValue(tree);
            return root;
        }
    }
}

template <typename Receiver>
void JsonEvents::ReplayValue(Receiver& receiver) {
    const Event& first = Peek();
    // Fixed before the loop moves at_. A scalar is its own last event, and at_ finishes just past
    // the value.
    const size_t last = (first.kind == Kind::BeginObject || first.kind == Kind::BeginArray) ? first.end : at_;
    for (; at_ <= last; ++at_) {
        const Event& event = events_[at_];
        switch (event.kind) {
            case Kind::Null: receiver.Null(); break;
            case Kind::Bool: receiver.Bool(event.boolean); break;
            case Kind::Integer: receiver.Integer(event.integer); break;
            case Kind::Unsigned: receiver.Unsigned(event.unsignedInteger); break;
            case Kind::Float: receiver.Float(event.number); break;
            case Kind::String: receiver.String(std::string(TextOf(event))); break;
            case Kind::Key: receiver.Key(std::string(TextOf(event))); break;
            case Kind::BeginObject: receiver.BeginObject(); break;
            case Kind::EndObject: receiver.EndObject(); break;
            case Kind::BeginArray: receiver.BeginArray(event.size); break;
            case Kind::EndArray: receiver.EndArray(); break;
        }
    }
}

void JsonEvents::Key(std::string_view key) {
    // Counts keys, not distinct names: {"a":1,"a":2} gets size 2. Add counts only for arrays, so
    // the member isn't counted twice.
    ++events_[open_.back()].size;
    AddText(Kind::Key, key);
}

JsonEvents::Event& JsonEvents::Add(Kind kind) {
    if (!open_.empty() && events_[open_.back()].kind == Kind::BeginArray) ++events_[open_.back()].size;
    Event& event = events_.emplace_back();
    event.kind = kind;
    return event;
}

void JsonEvents::AddText(Kind kind, std::string_view text) {
    Event& event = Add(kind);
    event.offset = texts_.size();
    event.size = text.size();
    texts_.append(text);
}

void JsonEvents::Open(Kind kind) {
    // Add comes first so the new container counts in its parent, not in itself.
    Add(kind);
    open_.push_back(events_.size() - 1);
}

void JsonEvents::Close(Kind kind) {
    // Before the append, the list's size is the end event's own index. That event bypasses Add,
    // which would count it as an element of a parent array.
    events_[open_.back()].end = events_.size();
    open_.pop_back();
    events_.emplace_back().kind = kind;
}

}  // namespace engine
