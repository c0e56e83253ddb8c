// The JSON forms of records: the exact compact text, reading back, and the rules for missing,
// unknown, wrong-typed and differently cased keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Json.h"

namespace {

using engine::FromJsonText;
using engine::ReadOptions;
using engine::ToJsonText;

// The fixed underlying type lets a Mood hold an int that none of its names stands for, which the
// test with 99 relies on.
enum class Mood : int { Calm = 0, Happy = 1, Angry = 2 };

struct Inner {
    int count = 1;
    std::string label = "in";
    MARVOLT_FIELDS(Inner, count, label)
};

struct Robot : engine::Asset {
    int power = 0;
    MARVOLT_FIELDS_WITH_BASE(Robot, engine::Asset, power)
};

// One field of every supported type that needs no scene.
struct Everything {
    bool flag = true;
    // An 8-bit integer is a character type on the usual platforms, so the value checks that it is
    // written as the number -8 and not as a character.
    int8_t tiny = -8;
    uint8_t byte = 200;
    int16_t shortValue = -300;
    uint16_t ushortValue = 60000;
    int number = -42;
    unsigned unsignedNumber = 42;
    // This is one past 2^53 in size, which a double cannot hold: a detour through double would
    // turn the final 3 into a 2.
    int64_t big = -9007199254740993;
    // The largest 64-bit unsigned value, too big for a signed one, so reading it as int64_t would
    // fail or change it.
    uint64_t huge = 18446744073709551615u;
    float ratio = 0.3686275f;
    float whole = 1.0f;
    double precise = 0.1;
    std::string text = "سلام \"quoted\"";
    Mood mood = Mood::Happy;
    std::vector<int> numbers{1, 2, 3};
    std::vector<Inner> inners{Inner{}};
    std::optional<int> maybe;
    std::optional<std::string> present = "here";
    // Given with b first, but a std::map sorts its keys, so the text has a before b.
    std::map<std::string, int> scores{{"b", 2}, {"a", 1}};
    Inner inner;
    engine::Vector2 v2{1.5f, -2};
    engine::Vector3 v3{0, 1, 2};
    engine::Quaternion rotation;
    engine::Color color{0.3686275f, 0.6f, 0.9058824f, 1};
    // The two references cover both written forms: a set one becomes an object with its id, an
    // unset one becomes null.
    engine::AssetRef<Robot> robot{std::string("robot-1")};
    engine::AssetRef<Robot> noRobot;

    // The order of this list is the order of the keys in the text, so a field that is added or
    // moved here must be added or moved in kEverythingText too.
    MARVOLT_FIELDS(Everything, flag, tiny, byte, shortValue, ushortValue, number, unsignedNumber, big, huge, ratio, whole,
                   precise, text, mood, numbers, inners, maybe, present, scores, inner, v2, v3, rotation, color, robot,
                   noRobot)
};

struct Floats {
    std::vector<float> values;
    MARVOLT_FIELDS(Floats, values)
};

// The default of 2 is neither zero nor NaN, so a test can tell a field that was left alone from
// one that was overwritten.
struct One {
    float value = 2;
    MARVOLT_FIELDS(One, value)
};

struct Numbers {
    std::vector<int> values;
    MARVOLT_FIELDS(Numbers, values)
};

// Serves both as the expected output and as the input to read back. It has no "maybe" key because
// that optional is empty by default.
const std::string kEverythingText =
    R"({"flag":true,"tiny":-8,"byte":200,"shortValue":-300,"ushortValue":60000,"number":-42,"unsignedNumber":42,)"
    R"("big":-9007199254740993,"huge":18446744073709551615,"ratio":0.3686275,"whole":1.0,"precise":0.1,)"
    R"("text":"سلام \"quoted\"","mood":1,"numbers":[1,2,3],"inners":[{"count":1,"label":"in"}],"present":"here",)"
    R"("scores":{"a":1,"b":2},"inner":{"count":1,"label":"in"},"v2":{"x":1.5,"y":-2.0},"v3":{"x":0.0,"y":1.0,"z":2.0},)"
    R"("rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"color":{"r":0.3686275,"g":0.6,"b":0.9058824,"a":1.0},)"
    R"("robot":{"asset":"robot-1"},"noRobot":null})";

TEST(JsonFormsTest, WritesEveryTypeInDeclarationOrderAsCompactText) {
    EXPECT_EQ(ToJsonText(Everything{}), kEverythingText);
}

// Several fields are first moved away from their defaults, since a read that did nothing would
// otherwise pass unnoticed.
TEST(JsonFormsTest, ReadsItsOwnTextBackToTheSameValues) {
    Everything read;
    read.flag = false;
    read.number = 0;
    read.numbers.clear();
    read.maybe = 5;  // absent from the text: an optional keeps what it had
    read.robot = engine::AssetRef<Robot>();
    read.color = engine::Color::black;
    std::string error;
    ASSERT_TRUE(FromJsonText(kEverythingText, read, &error)) << error;
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.huge, 18446744073709551615u);
    EXPECT_EQ(read.big, -9007199254740993);
    EXPECT_EQ(read.ratio, 0.3686275f);  // exactly the same float
    EXPECT_EQ(read.color.r, 0.3686275f);
    EXPECT_EQ(read.robot.id, "robot-1");
    EXPECT_EQ(read.maybe, 5);
    // The 5 kept from before would be written as an extra key, so it is cleared before the texts
    // are compared.
    read.maybe.reset();
    EXPECT_EQ(ToJsonText(read), kEverythingText);
}

TEST(JsonFormsTest, FloatsAreWrittenInTheirShortestRoundTripForm) {
    // The values cover whole numbers, negative zero, and the smallest and largest floats.
    // 123456.789f comes out as 123456.79 because those digits already lead back to the same float.
    Floats f{{0.3686275f, 1.0f, 0.1f, -0.0f, 1e-45f, 3.4028235e38f, 123456.789f, 0.6666667f}};
    EXPECT_EQ(ToJsonText(f), R"({"values":[0.3686275,1.0,0.1,-0.0,1e-45,3.4028235e+38,123456.79,0.6666667]})");
    Floats back;
    ASSERT_TRUE(FromJsonText(ToJsonText(f), back));
    // Negative zero compares equal to zero, so this line cannot notice a lost sign; the text
    // comparison above does.
    EXPECT_EQ(back.values, f.values);
}

TEST(JsonFormsTest, NotANumberIsWrittenAsNullAndDoesNotReadBackAsANumber) {
    EXPECT_EQ(ToJsonText(One{std::numeric_limits<float>::quiet_NaN()}), R"({"value":null})");
    One read;
    std::string error;
    // Null is a wrong value for a float, but a lenient read still returns true. The field keeps
    // its 2 and the error text names it, so callers who care must look at the error as well as the
    // result.
    EXPECT_TRUE(FromJsonText(R"({"value":null})", read, &error));
    EXPECT_EQ(read.value, 2);
    EXPECT_NE(error.find("'value'"), std::string::npos) << error;
}

TEST(JsonFormsTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    Inner bad;
    // The literal is split because a hex escape takes every hex digit after it: without the gap,
    // the b would become part of the escape. The byte 0xFF cannot occur in UTF-8 and is replaced
    // by U+FFFD, whose three bytes are EF BF BD.
    bad.label = "a\xff" "b";
    EXPECT_EQ(ToJsonText(bad), "{\"count\":1,\"label\":\"a\xEF\xBF\xBD" "b\"}");
}

TEST(JsonFormsTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    Everything read;
    // Reading merges into the record it is given, at every depth: "inner" names only its label, so
    // its count stays 1. The unknown key is skipped together with all that is nested in it.
    ASSERT_TRUE(FromJsonText(R"({"number":5,"nobodyKnowsThis":{"deep":[1,2]},"inner":{"label":"new"}})", read));
    EXPECT_EQ(read.number, 5);
    EXPECT_EQ(read.inner.label, "new");
    EXPECT_EQ(read.inner.count, 1);
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.text, Everything{}.text);
    EXPECT_EQ(read.numbers, (std::vector<int>{1, 2, 3}));
}

TEST(JsonFormsTest, AWrongTypedFieldKeepsItsDefaultAndTheOthersAreRead) {
    Everything read;
    std::string error;
    // Four values are wrong here: number, inner.count, numbers[1] and the count of inners[0].
    // Wrong single fields keep their old value, while a wrong list entry is dropped, so numbers
    // becomes 1 and 3.
    ASSERT_TRUE(FromJsonText(R"({"number":"five","flag":false,"inner":{"count":[],"label":"x"},"numbers":[1,"2",3],)"
                             R"("inners":[{"count":"x","label":"bad"},{"count":5}]})",
                             read, &error));
    EXPECT_EQ(read.number, -42);
    EXPECT_FALSE(read.flag);
    EXPECT_EQ(read.inner.count, 1);
    EXPECT_EQ(read.inner.label, "x");
    EXPECT_EQ(read.numbers, (std::vector<int>{1, 3}));  // the bad entry alone is left out
    ASSERT_EQ(read.inners.size(), 1u);                  // of numbers and of records alike
    // The first record is dropped whole, even though its label was good. The second one is kept
    // and takes its missing label from the defaults.
    EXPECT_EQ(read.inners[0].count, 5);
    // Only the first problem is spelled out; the other three are just counted.
    EXPECT_EQ(error, "'number': expected an integer from -2147483648 to 2147483647, got a string (and 3 more)");
}

TEST(JsonFormsTest, StrictReadingOfAListWithOneBadEntryFailsWhole) {
    // Starts from a 7 that is not in the text, so an untouched list can be told from an emptied
    // one or from the 1 and 3 that a lenient read would give.
    Numbers read{{7}};
    ReadOptions strict;
    strict.strict = true;
    EXPECT_FALSE(FromJsonText(R"({"values":[1,"2",3]})", read, nullptr, strict));
    EXPECT_EQ(read.values, std::vector<int>{7});
}

TEST(JsonFormsTest, StrictReadingFailsOnAWrongTypedFieldAndChangesNothing) {
    Everything read;
    std::string error;
    ReadOptions strict;
    strict.strict = true;
    // The good flag and label stand before the bad count, so a reader that stored values as it
    // went would already have changed them. Strict reading has to be all or nothing.
    EXPECT_FALSE(FromJsonText(R"({"flag":false,"inner":{"label":"x","count":"many"}})", read, &error, strict));
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.inner.label, "in");
    // The path runs from the outermost record down to the field, so nested problems can be
    // located.
    EXPECT_EQ(error, "'inner.count': expected an integer from -2147483648 to 2147483647, got a string");
    EXPECT_TRUE(FromJsonText(R"({"flag":false})", read, &error, strict));
    EXPECT_FALSE(read.flag);
}

TEST(JsonFormsTest, KeysMayBeMatchedWithoutRegardToCase) {
    ReadOptions anyCase;
    anyCase.caseInsensitiveKeys = true;
    Everything exact, folded;
    ASSERT_TRUE(FromJsonText(R"({"NUMBER":7,"Inner":{"LABEL":"x"}})", exact));
    // By default a key in another case is just an unknown key, so the number keeps its -42 and
    // nothing fails.
    EXPECT_EQ(exact.number, -42);
    ASSERT_TRUE(FromJsonText(R"({"NUMBER":7,"Inner":{"LABEL":"x"}})", folded, nullptr, anyCase));
    EXPECT_EQ(folded.number, 7);
    EXPECT_EQ(folded.inner.label, "x");
    // An exact match wins wherever it stands.
    ASSERT_TRUE(FromJsonText(R"({"NUMBER":7,"number":8})", folded, nullptr, anyCase));
    EXPECT_EQ(folded.number, 8);
}

TEST(JsonFormsTest, OptionalsAreLeftOutWhenEmptyAndNullReadsAsEmpty) {
    Everything read;
    // A key set to null empties an optional, here removing the default "here", whereas a missing
    // key leaves it as it was.
    ASSERT_TRUE(FromJsonText(R"({"maybe":3,"present":null})", read));
    EXPECT_EQ(read.maybe, 3);
    EXPECT_FALSE(read.present.has_value());
    // The field present stands between maybe and scores, so finding those two side by side proves
    // that no key was written for it.
    EXPECT_NE(ToJsonText(read).find(R"("maybe":3,"scores")"), std::string::npos);  // present is left out
}

TEST(JsonFormsTest, EnumerationsAreNumbersAndUnknownNumbersAreKept) {
    Everything read;
    ASSERT_TRUE(FromJsonText(R"({"mood":2})", read));
    EXPECT_EQ(read.mood, Mood::Angry);
    // The number is not checked against the names of the enumeration, so a value from newer data
    // survives reading and writing.
    ASSERT_TRUE(FromJsonText(R"({"mood":99})", read));
    EXPECT_EQ(int(read.mood), 99);
    EXPECT_NE(ToJsonText(read).find(R"("mood":99)"), std::string::npos);
}

TEST(JsonFormsTest, StringsReadNullAsEmptyAndAssetReferencesNullAsUnset) {
    Everything read;
    // For these two types null is a proper value, unlike for numbers and nested records, where it
    // counts as wrong.
    ASSERT_TRUE(FromJsonText(R"({"text":null,"robot":null})", read));
    EXPECT_EQ(read.text, "");
    EXPECT_FALSE(read.robot.IsSet());
}

// When the flag is false, the read is still expected to return true; the refusal shows only in the
// error text and in the unchanged record.
struct RangeCase {
    const char* text;
    bool acceptedWithoutError;
};

class NumberRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(NumberRangeTest, OutOfRangeOrFractionalNumbersAreWrongValues) {
    Everything read;
    const Everything before;
    std::string error;
    ASSERT_TRUE(FromJsonText(GetParam().text, read, &error));  // non-strict: the field is skipped
    EXPECT_EQ(error.empty(), GetParam().acceptedWithoutError) << error;
    if (!GetParam().acceptedWithoutError) {
        // Comparing the whole record as text also catches a bad value that spilled into some other
        // field.
        EXPECT_EQ(ToJsonText(read), ToJsonText(before));
    }
}

// Most limits come in pairs, such as 127 and 128 for int8_t. 3.0 is accepted for an int because it
// is whole and 3.5 is not; 1e20 is whole but too large. 1e39 is beyond a float's range of about
// 3.4e38, while the double takes 1e300.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberRangeTest,
    testing::Values(RangeCase{R"({"tiny":127})", true}, RangeCase{R"({"tiny":128})", false},
                    RangeCase{R"({"tiny":-129})", false}, RangeCase{R"({"byte":255})", true},
                    RangeCase{R"({"byte":256})", false}, RangeCase{R"({"byte":-1})", false},
                    RangeCase{R"({"number":2147483647})", true}, RangeCase{R"({"number":2147483648})", false},
                    RangeCase{R"({"number":-2147483649})", false}, RangeCase{R"({"number":3.0})", true},
                    RangeCase{R"({"number":3.5})", false}, RangeCase{R"({"number":1e20})", false},
                    RangeCase{R"({"unsignedNumber":-1})", false}, RangeCase{R"({"big":-9223372036854775808})", true},
                    RangeCase{R"({"big":9223372036854775808})", false},
                    RangeCase{R"({"huge":18446744073709551615})", true},
                    RangeCase{R"({"huge":18446744073709551616})", false}, RangeCase{R"({"ratio":1e39})", false},
                    RangeCase{R"({"precise":1e300})", true}, RangeCase{R"({"flag":1})", false},
                    RangeCase{R"({"text":5})", false}, RangeCase{R"({"v3":{"x":"1"}})", false},
                    RangeCase{R"({"robot":"robot-2"})", false}, RangeCase{R"({"inner":null})", false}));

struct DamagedCase {
    const char* name;
    std::string text;
    const char* errorFragment;
    // Makes the text in place of `text` when the case runs. A large text written into the table
    // would be built at every start of this binary, that is for every test CTest runs in it.
    std::string (*makeText)() = nullptr;

    // A case with a makeText function ignores its text member, which the table leaves empty for
    // those cases.
    std::string Text() const { return makeText ? makeText() : text; }
};

// Opens all brackets before closing them: a depth of 2 gives "[[]]".
std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// An array of zeros of about `bytes` characters.
std::string ArrayOfZeros(size_t bytes) {
    // Starts with two characters and grows by two, so each zero accounts for two. With bytes = 6
    // the loop stops at "[0,0,0", and the closing bracket makes it 7 characters with 3 zeros.
    std::string text = "[0";
    // An odd count is overshot by one and the bracket adds one more, so bytes + 2 is the longest
    // result: 5 gives 7 characters.
    text.reserve(bytes + 2);
    while (text.size() < bytes) text += ",0";
    return text + "]";
}

class DamagedTextTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedTextTest, IsRejectedWithAReasonAndChangesNothing) {
    Everything read;
    // With a value other than the default, a record that was reset to its defaults would show up
    // as changed too.
    read.number = 77;
    const std::string before = ToJsonText(read);
    std::string error;
    EXPECT_FALSE(FromJsonText(GetParam().Text(), read, &error));
    EXPECT_NE(error.find(GetParam().errorFragment), std::string::npos) << error;
    EXPECT_EQ(ToJsonText(read), before);
}

// Unlike a wrong field, damage to the text or a root of the wrong type makes even a lenient read
// return false. BinaryBytes passes its length because a zero byte would otherwise end the string.
// 1e400 does not fit even a double, so it fails the parse itself and not just one field. The last
// argument names each test after its case, so those names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedTextTest,
    testing::Values(DamagedCase{"Empty", "", "unexpected end of input"},
                    DamagedCase{"Truncated", R"({"number":5,"text":"ab)", "parse error"},
                    DamagedCase{"TruncatedAfterKey", R"({"number":)", "unexpected end of input"},
                    DamagedCase{"NotJson", "<html>service unavailable</html>", "syntax error"},
                    DamagedCase{"NotUtf8", "{\"text\":\"\xc3\x28\"}", "ill-formed UTF-8"},
                    DamagedCase{"BinaryBytes", std::string("\xff\xfe\x00\x01", 4), "syntax error"},
                    DamagedCase{"TrailingText", R"({"number":1} {"number":2})", "expected end of input"},
                    DamagedCase{"NumberOverflow", R"({"precise":1e400})", "number overflow"},
                    DamagedCase{"NestedTooDeep", "", "nested deeper than 512",
                                [] { return "{\"numbers\":" + Nested(100000) + "}"; }},
                    DamagedCase{"ArrayWhereARecordIsExpected", "[1,2]", "expected an object, got an array"},
                    DamagedCase{"TenMegabyteArray", "", "expected an object, got an array",
                                [] { return ArrayOfZeros(10'000'000); }},
                    DamagedCase{"Null", "null", "expected an object, got null"}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(JsonFormsTest, ALargeArrayOfTheRightTypeIsRead) {
    std::string text = R"({"values":)" + ArrayOfZeros(1'000'000) + "}";
    Numbers read;
    ASSERT_TRUE(FromJsonText(text, read));
    // Each zero takes two characters with its bracket or comma, so a million characters hold
    // 500,000 of them.
    EXPECT_EQ(read.values.size(), 500'000u);
}

TEST(JsonFormsTest, DuplicateKeysKeepTheLastValue) {
    Everything read;
    ASSERT_TRUE(FromJsonText(R"({"number":1,"flag":false,"number":2})", read));
    EXPECT_EQ(read.number, 2);
    engine::Json json;
    ASSERT_TRUE(engine::JsonText::Parse(R"({"a":1,"b":2,"a":3})", json));
    // The repeated key takes the later value 3 but appears once, still ahead of b.
    EXPECT_EQ(engine::JsonText::Dump(json), R"({"a":3,"b":2})");
}

// --- declarations ------------------------------------------------------------------------------

struct Base {
    int a = 1;
    MARVOLT_FIELDS(Base, a)
};
struct Derived : Base {
    int b = 2;
    MARVOLT_FIELDS_WITH_BASE(Derived, Base, b)
};
// Without a field list of its own it inherits the one of Base, so it is written as a Base and its
// own member never reaches the text.
struct DerivedWithoutFields : Base {
    int notSerialised = 3;
};

class PrivateFields {
public:
    int value() const { return value_; }

private:
    int value_ = 4;
    // Stands in the private section on purpose: the serialiser must reach value_ by its own name,
    // trailing underscore included.
    MARVOLT_FIELDS(PrivateFields, value_)

public:
    int after = 0;  // the macro leaves the access of later members alone
};

struct Wide {
    // Each value equals the number in its field's name, so one counter can check both key and
    // value.
    int f1 = 1, f2 = 2, f3 = 3, f4 = 4, f5 = 5, f6 = 6, f7 = 7, f8 = 8, f9 = 9, f10 = 10, f11 = 11, f12 = 12, f13 = 13,
        f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20, f21 = 21, f22 = 22, f23 = 23, f24 = 24,
        f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30, f31 = 31, f32 = 32, f33 = 33, f34 = 34, f35 = 35,
        f36 = 36, f37 = 37, f38 = 38, f39 = 39, f40 = 40, f41 = 41, f42 = 42, f43 = 43, f44 = 44, f45 = 45;
    MARVOLT_FIELDS(Wide, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22,
                   f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41, f42, f43,
                   f44, f45)
};

TEST(ReflectTest, ABaseTypesFieldsComeFirst) {
    EXPECT_EQ(ToJsonText(Derived{}), R"({"a":1,"b":2})");
    EXPECT_EQ(ToJsonText(DerivedWithoutFields{}), R"({"a":1})");
    EXPECT_EQ(ToJsonText(Robot{}), R"({"id":"","power":0})");
}

TEST(ReflectTest, PrivateFieldsAreReachedByTheSerialiser) {
    PrivateFields read;
    ASSERT_TRUE(FromJsonText(R"({"value_":9})", read));
    EXPECT_EQ(read.value(), 9);
    EXPECT_EQ(ToJsonText(read), R"({"value_":9})");
    // Compiles only if the member is public, so the check happens at build time.
    read.after = 1;
}

TEST(ReflectTest, FortyFiveFieldsKeepTheirOrder) {
    const engine::Json json = engine::ToJson(Wide{});
    ASSERT_EQ(json.size(), 45u);
    int expected = 1;
    // Sorted keys would put f10 right after f1, so this loop fails if the JSON object does not
    // keep the order of insertion.
    for (const auto& [key, value] : json.items()) {
        EXPECT_EQ(key, "f" + std::to_string(expected));
        EXPECT_EQ(value, expected);
        ++expected;
    }
}

static_assert(engine::Reflected<Everything>);
static_assert(engine::Reflected<DerivedWithoutFields>);
static_assert(!engine::Reflected<engine::Vector3>);  // the math types have fixed forms of their own

}  // namespace
