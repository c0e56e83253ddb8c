/*
 * Pins down which texts MailAddress::Parse takes and how it splits them, using tables of cases.
 * Parse returns an optional: a value carries address, user, host and display name, and an empty
 * one means refusal. The last test compares the parsed address with the text cut by Trimmed, which
 * separates a bare address from one with a name or comment around it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/MailAddress.h"

using engine::MailAddress;

namespace {

// One row: the text to parse, then the four parts expected from it. An empty displayName means
// that the text gave no name.
struct Accepted {
    std::string text;
    std::string address, user, host, displayName;
};

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Without this return, a blank text would reach substr with npos as its start, which throws.
    if (first == std::string::npos) return {};
    // For "  a b " first is 2 and the last non-blank is 4, so 4 - 2 + 1 = 3 characters are taken:
    // "a b".
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

TEST(MailAddressTest, AcceptsAddrSpecsAndNamedAddresses) {
    // Quotes around a local part stay in Address and User, while those around a display name are
    // removed. Blanks outside the parts and comments in round brackets are dropped, and a literal
    // host keeps its square brackets. Letters outside ASCII are taken in user, host and name.
    const Accepted cases[] = {
        {"user@example.com", "user@example.com", "user", "example.com", ""},
        {"  user@example.com \t", "user@example.com", "user", "example.com", ""},
        {"first.last+tag@mail.example.co", "first.last+tag@mail.example.co", "first.last+tag", "mail.example.co", ""},
        {"o'neil!#$%&*=?^_`{|}~-@x.org", "o'neil!#$%&*=?^_`{|}~-@x.org", "o'neil!#$%&*=?^_`{|}~-", "x.org", ""},
        {"user@localhost", "user@localhost", "user", "localhost", ""},
        {"\"john doe\"@example.com", "\"john doe\"@example.com", "\"john doe\"", "example.com", ""},
        {"\"a\\\"b@c\"@example.com", "\"a\\\"b@c\"@example.com", "\"a\\\"b@c\"", "example.com", ""},
        {"\"john..doe\"@example.com", "\"john..doe\"@example.com", "\"john..doe\"", "example.com", ""},
        {"user@[192.168.0.1]", "user@[192.168.0.1]", "user", "[192.168.0.1]", ""},
        {"user@[IPv6:2001:db8::1]", "user@[IPv6:2001:db8::1]", "user", "[IPv6:2001:db8::1]", ""},
        {"Bob Smith <bob@example.com>", "bob@example.com", "bob", "example.com", "Bob Smith"},
        {"\"Smith, Bob\" <bob@example.com>", "bob@example.com", "bob", "example.com", "Smith, Bob"},
        {"John Q. Public <jqp@example.com>", "jqp@example.com", "jqp", "example.com", "John Q. Public"},
        {"<bob@example.com>", "bob@example.com", "bob", "example.com", ""},
        {"  Bob   < bob@example.com >  ", "bob@example.com", "bob", "example.com", "Bob"},
        {"user@example.com (work)", "user@example.com", "user", "example.com", ""},
        {"(nested (comment)) user@example.com", "user@example.com", "user", "example.com", ""},
        {"مستخدم@مثال.com", "مستخدم@مثال.com", "مستخدم", "مثال.com", ""},
        {"أحمد <ahmad@example.com>", "ahmad@example.com", "ahmad", "example.com", "أحمد"},
    };
    for (const Accepted& c : cases) {
        const auto parsed = MailAddress::Parse(c.text);
        // ASSERT rather than EXPECT, since the lines below dereference the optional.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Address(), c.address) << c.text;
        EXPECT_EQ(parsed->User(), c.user) << c.text;
        EXPECT_EQ(parsed->Host(), c.host) << c.text;
        EXPECT_EQ(parsed->DisplayName(), c.displayName) << c.text;
    }
}

TEST(MailAddressTest, RefusesWhatIsNotAnAddress) {
    // The rows cover missing parts, misplaced full stops, unclosed or stray quotes and brackets,
    // and bytes that are not UTF-8. Parse takes exactly one address, so a comma list or text after
    // the closing bracket is refused too.
    const std::string refused[] = {
        "",
        "   ",
        "userexample.com",          // no at sign
        "user@",
        "@example.com",
        "user@example.com.",        // trailing full stop
        ".user@example.com",
        "user.@example.com",
        "us..er@example.com",
        "user@exa..mple.com",
        "us er@example.com",
        "user@@example.com",
        "a@b@c.com",
        "user@exa[mple.com",
        "user@[1.2.3.4",
        "user@[1.2[3].4]",
        "\"unterminated@example.com",
        "\"bad\nnewline\"@example.com",
        "user@example.com (open comment",
        "Bob <bob@example.com",
        "bob@example.com>",
        "Bob <bob@example.com> trailing",
        "Bob <>",
        "<bob@example.com> <other@example.com>",
        "user@exam ple.com",
        "us\"er@example.com",
        "\xff\xfe@example.com",     // not UTF-8
        "\xc0\xaf@example.com",     // overlong UTF-8
        "user@example.com,other@example.com",
    };
    for (const std::string& text : refused) EXPECT_FALSE(MailAddress::Parse(text).has_value()) << text;
}

// Sign-up accepts a typed-in address when it parses to exactly the text without its outer
// blanks; this is the contract that check relies on.
TEST(MailAddressTest, AddressEqualsTheTrimmedTextOnlyForABareAddress) {
    struct Case {
        std::string text;
        bool matches;
    };
    const Case cases[] = {
        {"  user@example.com  ", true},
        {"\"quoted local\"@example.com", true},
        {"user@[10.0.0.1]", true},
        {"user@example.com.", false},
        {"userexample.com", false},
        {"Bob <bob@example.com>", false},
        {"user @ example.com", false},
        {"user@example.com (work)", false},
    };
    for (const Case& c : cases) {
        const auto parsed = MailAddress::Parse(c.text);
        EXPECT_EQ(parsed && parsed->Address() == Trimmed(c.text), c.matches) << c.text;
    }
}
