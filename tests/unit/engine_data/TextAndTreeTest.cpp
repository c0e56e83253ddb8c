// ToJsonText writes straight from the fields and FromJsonText reads straight from the text's
// events; ToJson/JsonText::Dump and JsonText::Parse/FromJson go through a tree. The two ways must
// give the same text, the same values and the same error texts, on every input: these tests
// hold them to it on the inputs where the event reader hands over to the tree (keys given twice
// or in another case, wrong values), on the strings and numbers whose text is easy to get
// wrong, and on texts damaged at random.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace {

using engine::FromJsonText;
using engine::Json;
using engine::JsonText;
using engine::ReadOptions;
using engine::ToJsonText;

struct Leaf {
    int count = 1;
    std::string label = "in";
    MARVOLT_FIELDS(Leaf, count, label)
};

// A type with a codec of its own that reads a record inside: its Read succeeds with errors.
struct Wrapped {
    Leaf leaf;
};

}  // namespace

template <>
struct engine::JsonCodec<Wrapped> {
    static Json Write(const Wrapped& value, const WriteContext& ctx) { return JsonCodec<Leaf>::Write(value.leaf, ctx); }
    static bool Read(const Json& json, Wrapped& out, ReadContext& ctx) { return JsonCodec<Leaf>::Read(json, out.leaf, ctx); }
};

namespace {

struct Sample {
    bool flag = false;
    int number = 5;
    uint8_t byte = 9;
    float ratio = 0.5f;
    double precise = 0.25;
    std::string text = "t";
    std::optional<int> maybe = 3;
    std::vector<int> numbers{4};
    std::vector<Leaf> leaves{Leaf{}};
    std::map<std::string, int> scores{{"z", 26}};
    Leaf leaf;
    engine::Vector3 position{1, 2, 3};
    engine::Color color{0.1f, 0.2f, 0.3f, 0.4f};
    Json extra = {{"kept", true}};
    Wrapped wrapped;
    MARVOLT_FIELDS(Sample, flag, number, byte, ratio, precise, text, maybe, numbers, leaves, scores, leaf, position, color,
                   extra, wrapped)
};

// Two fields whose names differ only in case.
struct CaseTwins {
    int id = 0;
    int ID = 0;
    MARVOLT_FIELDS(CaseTwins, id, ID)
};

// A derived field of the same name as a base field: both are written, both read the key.
struct Shadowing : Leaf {
    int count = 7;
    MARVOLT_FIELDS_WITH_BASE(Shadowing, Leaf, count)
};

// More fields than fit in one 64-bit word; the last a record, where a repeated key shows.
struct Many {
    int f1 = 1, f2 = 2, f3 = 3, f4 = 4, f5 = 5, f6 = 6, f7 = 7, f8 = 8, f9 = 9, f10 = 10, f11 = 11, f12 = 12, f13 = 13,
        f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20, f21 = 21, f22 = 22, f23 = 23, f24 = 24,
        f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30, f31 = 31, f32 = 32, f33 = 33, f34 = 34, f35 = 35,
        f36 = 36, f37 = 37, f38 = 38, f39 = 39, f40 = 40, f41 = 41, f42 = 42, f43 = 43, f44 = 44, f45 = 45, f46 = 46,
        f47 = 47, f48 = 48, f49 = 49, f50 = 50, f51 = 51, f52 = 52, f53 = 53, f54 = 54, f55 = 55, f56 = 56, f57 = 57,
        f58 = 58, f59 = 59, f60 = 60, f61 = 61, f62 = 62, f63 = 63, f64 = 64, f65 = 65, f66 = 66, f67 = 67, f68 = 68,
        f69 = 69;
    Leaf f70;
    MARVOLT_FIELDS(Many, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21,
                   f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41,
                   f42, f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59, f60, f61,
                   f62, f63, f64, f65, f66, f67, f68, f69, f70)
};

struct Outcome {
    bool read;
    std::string error;
    std::string value;
};

// The tree's reading: the rule that FromJsonText keeps.
template <typename T>
Outcome ReadThroughTree(const std::string& text, T start, const ReadOptions& options) {
    Json json;
    std::string error;
    if (!JsonText::Parse(text, json, &error)) return {false, error, ToJsonText(start)};
    engine::ReadContext ctx(options);
    T copy = start;
    const bool read = engine::JsonCodec<T>::Read(json, copy, ctx);
    if (read) start = copy;
    return {read, ctx.Describe(), ToJsonText(start)};
}

template <typename T>
Outcome ReadFromText(const std::string& text, T start, const ReadOptions& options) {
    std::string error = "left over";
    const bool read = FromJsonText(text, start, &error, options);
    return {read, error, ToJsonText(start)};
}

template <typename T>
void ExpectSameReading(const std::string& text, const T& start = T{}) {
    for (const bool anyCase : {false, true})
        for (const bool strict : {false, true}) {
            const ReadOptions options{.caseInsensitiveKeys = anyCase, .strict = strict};
            SCOPED_TRACE(text + (anyCase ? " [any case]" : "") + (strict ? " [strict]" : ""));
            const Outcome expected = ReadThroughTree(text, start, options);
            const Outcome got = ReadFromText(text, start, options);
            EXPECT_EQ(got.read, expected.read);
            EXPECT_EQ(got.error, expected.error);
            EXPECT_EQ(got.value, expected.value);
        }
}

std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(TextAndTreeTest, RecordsReadTheSameOnEveryKindOfText) {
    const std::vector<std::string> texts = {
        "{}",
        ToJsonText(Sample{}),
        R"({"number":1,"flag":true,"unknown":{"number":"five","leaf":[1,{"x":2}]},"leaf":{"label":"x"}})",
        // keys given twice
        R"({"number":1,"number":2})",
        R"({"number":"bad","number":2})",
        R"({"leaf":{"count":5},"leaf":{"label":"x"}})",
        R"({"leaf":{"count":5,"count":"bad"}})",
        R"({"scores":{"a":1,"b":2,"a":3}})",
        R"({"scores":{"a":"bad","a":2}})",
        R"({"position":{"x":1,"x":2}})",
        R"({"leaves":[{"count":2},{"count":3,"count":4}]})",
        R"({"extra":{"a":1,"b":[{"c":1,"c":2}],"a":3},"wrapped":{"count":2,"count":3}})",
        // keys in another case
        R"({"NUMBER":7})",
        R"({"NUMBER":7,"number":8})",
        R"({"number":8,"NUMBER":7})",
        R"({"Number":1,"NUMBER":2,"Number":3})",
        R"({"Leaf":{"COUNT":3},"POSITION":{"X":4}})",
        R"({"leaf":{"Count":"bad"}})",
        // wrong values, at every depth
        R"({"number":"five"})",
        R"({"numbers":[1,"2"],"flag":true})",
        R"({"leaves":[{"count":"x"},{"label":"y"}]})",
        R"({"scores":{"a":"x"}})",
        R"({"byte":300})",
        R"({"ratio":1e39})",
        R"({"position":{"x":"1"}})",
        R"({"position":[1,2,3]})",
        R"({"color":null})",
        R"({"text":5})",
        R"({"leaf":null})",
        R"({"wrapped":{"count":"bad","label":"y"}})",
        R"({"wrapped":[]})",
        // values that read
        R"({"text":null,"maybe":null,"extra":{"deep":[1,{"a":null}]},"wrapped":{"label":"w"}})",
        R"({"maybe":"x"})",
        R"({"number":3.0,"precise":-0.0,"byte":255,"numbers":[],"leaves":[],"scores":{}})",
        R"({"number":-0,"ratio":3.4028234e38,"text":"\u0000\ud83d\ude00"})",
        // not a record, or not a text
        "[1]", "\"text\"", "null", "5", R"({"number":1)", "", "{} {}",
        // the depth limit, in a field read as a tree and in a key that is skipped
        R"({"extra":)" + Nested(511) + "}",
        R"({"extra":)" + Nested(512) + "}",
        R"({"unknown":)" + Nested(511) + "}",
        R"({"unknown":)" + Nested(512) + "}",
    };
    Sample start;
    start.number = 77;
    start.leaves = {Leaf{2, "two"}, Leaf{3, "three"}};
    for (const std::string& text : texts) ExpectSameReading(text, start);
}

TEST(TextAndTreeTest, KeysThatTwoFieldsAnswerToReadTheSame) {
    for (const char* text : {R"({"id":1})", R"({"ID":2})", R"({"Id":3})", R"({"ID":2,"id":1})", R"({"id":1,"iD":4})"})
        ExpectSameReading<CaseTwins>(text);
    for (const char* text : {R"({"count":3})", R"({"count":3,"label":"x"})", R"({"COUNT":3})"})
        ExpectSameReading<Shadowing>(text);
    EXPECT_EQ(ToJsonText(Shadowing{}), JsonText::Dump(engine::ToJson(Shadowing{})));
    for (const char* text : {R"({"f1":0,"f70":{}})", R"({"f70":{"count":5},"f69":1,"f70":{"label":"x"}})", R"({"f1":0,"f1":1})", R"({"F70":5})"})
        ExpectSameReading<Many>(text);
}

// A map whose keys "A" and "a" are one key.
struct CaseBlindLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return std::tolower(x) < std::tolower(y); });
    }
};

TEST(TextAndTreeTest, ValuesOtherThanRecordsReadTheSameAtTheTop) {
    for (const char* text : {R"({"A":1,"a":2,"A":3})", R"({"a":1,"A":2})", R"({"a":1,"b":2})"})
        ExpectSameReading<std::map<std::string, int, CaseBlindLess>>(text);
    for (const char* text : {"[1,2,3]", "[1,\"2\"]", "{}", "null", "[]"}) ExpectSameReading<std::vector<int>>(text);
    for (const char* text : {R"({"b":1,"a":2})", R"({"a":1,"a":2})", R"({"a":null})", "[]"})
        ExpectSameReading<std::map<std::string, int>>(text);
    for (const char* text : {R"("x")", "null", "1"}) ExpectSameReading<std::string>(text);
    for (const char* text : {"null", "1", "[1]"}) ExpectSameReading<std::optional<std::vector<int>>>(text);
}

// Strings that are easy to escape wrongly, among them bytes that are not UTF-8: overlong forms,
// surrogates, code points beyond U+10FFFF, sequences cut short, stray continuation bytes.
const std::vector<std::string> kAwkwardStrings = {
    "",
    "plain",
    "quote\" backslash\\ slash/",
    "\b\f\n\r\t",
    std::string("\x00\x01\x1f\x20\x7f", 5),
    "سلام",
    "\xF0\x9F\x98\x80",
    "\xEF\xBF\xBD",
    "\xff",
    "a\xc3",
    "\xc3\x28",
    "\xc0\xaf",
    "\xe0\x80\x80",
    "\xe0\xa0\x80",
    "\xed\x9f\xbf",
    "\xed\xa0\x80",
    "\xf0\x8f\xbf\xbf",
    "\xf4\x8f\xbf\xbf",
    "\xf4\x90\x80\x80",
    "\xf5\x80\x80\x80",
    "\xf0\x9f\x98",
    "\x80\xbf",
    "\xc2\xa9\xff\xe2\x82\xac\xe2\x82",
};

TEST(TextAndTreeTest, StringsAndKeysAreWrittenAsTheTreesDumpWritesThem) {
    for (const std::string& text : kAwkwardStrings) {
        SCOPED_TRACE(testing::PrintToString(text));
        Sample sample;
        sample.text = text;
        sample.scores = {{text, 1}, {text + "\n", 2}};
        sample.extra = {{text, text}};
        EXPECT_EQ(ToJsonText(sample), JsonText::Dump(engine::ToJson(sample)));
    }
}

TEST(TextAndTreeTest, RandomStringsAreWrittenAsTheTreesDumpWritesThem) {
    // Bytes around every boundary of UTF-8 and of escaping.
    const unsigned char alphabet[] = {0x00, 0x08, 0x1f, 0x20, '"',  '\\', 'a',  0x7f, 0x80, 0x8f, 0x90, 0x9f,
                                      0xa0, 0xbf, 0xc0, 0xc1, 0xc2, 0xdf, 0xe0, 0xe1, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff};
    std::mt19937 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        std::string text(random() % 9, '\0');
        for (char& c : text) c = static_cast<char>(alphabet[random() % sizeof alphabet]);
        Leaf leaf{0, text};
        ASSERT_EQ(ToJsonText(leaf), JsonText::Dump(engine::ToJson(leaf))) << testing::PrintToString(text);
    }
}

struct Numbers {
    std::vector<float> floats;
    std::vector<double> doubles;
    std::vector<int64_t> integers;
    std::vector<uint64_t> unsignedIntegers;
    MARVOLT_FIELDS(Numbers, floats, doubles, integers, unsignedIntegers)
};

TEST(TextAndTreeTest, NumbersAreWrittenInTheDumpsDigits) {
    Numbers numbers;
    numbers.floats = {0.0f, -0.0f, 1.0f, 0.1f, 1e-7f, 1e16f, 123456789.0f, 1.17549435e-38f, 1e-45f, 3.4028235e38f,
                      std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()};
    numbers.doubles = {0.1, 1e15, 1e16, 1e-5, 1e-4, 123.456, 5e-324, 1.7976931348623157e308, -0.0,
                       std::numeric_limits<double>::quiet_NaN()};
    numbers.integers = {0, -1, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
    numbers.unsignedIntegers = {0, std::numeric_limits<uint64_t>::max()};
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t bits = random();
        float f;
        double d;
        const uint32_t low = uint32_t(bits);
        std::memcpy(&f, &low, sizeof f);
        std::memcpy(&d, &bits, sizeof d);
        numbers.floats.push_back(f);
        numbers.doubles.push_back(d);
        numbers.integers.push_back(int64_t(bits) >> (bits % 64));
    }
    EXPECT_EQ(ToJsonText(numbers), JsonText::Dump(engine::ToJson(numbers)));
}

// Texts damaged at random (bytes dropped, repeated, replaced) read the same both ways.
TEST(TextAndTreeTest, DamagedTextsReadTheSame) {
    Sample filled;
    filled.numbers = {1, 2, 3};
    filled.scores = {{"a", 1}, {"b", 2}};
    filled.text = "سلام";
    const std::string text = ToJsonText(filled);
    const char replacements[] = "{}[]\":,0123456789.e-tnfaulsxNUMBER \\";
    std::mt19937 random(99);
    for (int i = 0; i < 1500; ++i) {
        std::string damaged = text;
        for (int edits = 1 + int(random() % 3); edits > 0; --edits) {
            const size_t at = random() % damaged.size();
            switch (random() % 3) {
                case 0: damaged.erase(at, 1 + random() % 4); break;
                case 1: damaged.insert(at, damaged.substr(at, 1 + random() % 12)); break;
                default: damaged[at] = replacements[random() % (sizeof replacements - 1)]; break;
            }
            if (damaged.empty()) damaged = "{}";
        }
        ExpectSameReading(damaged, Sample{});
        if (HasFailure()) break;  // one damaged text that reads otherwise is enough to show
    }
}

}  // namespace
