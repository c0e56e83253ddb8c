/*
 * Parses addresses with small grammar functions that move one read position over the text. Parse
 * checks the UTF-8 first, which lets the character classes accept bytes from 0x80 up without
 * decoding them. It then tries the whole text as a bare address, and if that fails or leaves text
 * over, starts again for a display name with the address in angle brackets. The functions mostly
 * return views into the caller's text; copies are made when the MailAddress is built.
 */
#include "engine/services/MailAddress.h"

#include <cstring>

namespace engine {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsNonAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }
bool IsAtext(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    // strchr also finds the terminating zero of its string, so a NUL byte has to be ruled out
    // before the call.
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
           (u != 0 && std::strchr("!#$%&'*+-/=?^_`{|}~", u) != nullptr) || IsNonAscii(c);
}
// Printable ASCII other than the quote and the backslash (qtext), or non-ASCII.
bool IsQtext(char c) { return (c >= 33 && c <= 126 && c != '"' && c != '\\') || IsNonAscii(c); }
// Printable ASCII other than the brackets and the backslash (dtext), or non-ASCII.
bool IsDtext(char c) { return (c >= 33 && c <= 126 && c != '[' && c != ']' && c != '\\') || IsNonAscii(c); }
// What may follow a backslash: printable ASCII, space, tab, or non-ASCII.
bool IsQuotable(char c) { return (c >= 32 && c <= 126) || c == '\t' || IsNonAscii(c); }

// Decodes each sequence and checks the resulting code point, which rejects overlong forms,
// surrogates and values above 0x10FFFF. The bytes C0 AF decode to 0x2F, below the two-byte minimum
// of 0x80, and so fail.
bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int length = 0;
        unsigned min = 0;
        if (c < 0x80) length = 1;
        else if ((c & 0xE0) == 0xC0) length = 2, min = 0x80;
        else if ((c & 0xF0) == 0xE0) length = 3, min = 0x800;
        else if ((c & 0xF8) == 0xF0) length = 4, min = 0x10000;
        else return false;
        // A sequence cut off by the end of the text fails here, before its missing bytes would be
        // read.
        if (i + length > s.size()) return false;
        // The shift leaves the payload bits of the lead byte: 0x1F for length 2, 0x0F for 3, 0x07
        // for 4. For C3 A9 this gives 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        unsigned code = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// A reader over the text; each rule either consumes what it matched or reports failure.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    std::size_t Position() const { return pos_; }
    void Rewind(std::size_t pos) { pos_ = pos; }
    bool Take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) return ++pos_, true;
        return false;
    }
    bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    std::string_view Slice(std::size_t from, std::size_t to) const { return text_.substr(from, to - from); }

    // Blanks and (possibly nested) comments; false for a comment left open.
    bool SkipBlanksAndComments() {
        while (pos_ < text_.size()) {
            if (IsBlank(text_[pos_])) {
                ++pos_;
            } else if (text_[pos_] == '(') {
                if (!SkipComment()) return false;
            } else {
                break;
            }
        }
        return true;
    }

    // 1*atext *("." 1*atext)
    std::optional<std::string_view> DotAtomText() {
        const std::size_t start = pos_;
        do {
            const std::size_t atomStart = pos_;
            while (pos_ < text_.size() && IsAtext(text_[pos_])) ++pos_;
            // Every dot taken must be followed by another atom, so "a..b" and "a." fail here, with
            // the position put back to the start.
            if (pos_ == atomStart) return Rewind(start), std::nullopt;
        } while (Take('.'));
        return Slice(start, pos_);
    }

    // 1*(atext / "."): a word of a display name.
    bool PhraseWord() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && (IsAtext(text_[pos_]) || text_[pos_] == '.')) ++pos_;
        return pos_ > start;
    }

    // DQUOTE *([FWS] qcontent) [FWS] DQUOTE, returned with its quotes.
    std::optional<std::string_view> QuotedString() {
        const std::size_t start = pos_;
        if (!Take('"')) return std::nullopt;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '"') return ++pos_, Slice(start, pos_);
            // Taking the backslash and its character together keeps an escaped quote from ending
            // the string. A backslash with nothing quotable after it is not qtext either, so it
            // ends the loop and the match fails.
            if (c == '\\' && pos_ + 1 < text_.size() && IsQuotable(text_[pos_ + 1])) pos_ += 2;
            else if (IsQtext(c) || c == ' ' || c == '\t') ++pos_;
            else break;
        }
        Rewind(start);
        return std::nullopt;
    }

    // "[" *([FWS] dtext) [FWS] "]", returned with its brackets.
    std::optional<std::string_view> DomainLiteral() {
        const std::size_t start = pos_;
        if (!Take('[')) return std::nullopt;
        while (pos_ < text_.size() && (IsDtext(text_[pos_]) || text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
        if (Take(']')) return Slice(start, pos_);
        Rewind(start);
        return std::nullopt;
    }

private:
    // Must be called on the opening parenthesis, which raises the depth to 1. For "(a(b)c)" the
    // depth goes 1, 2, 1, 0, and the last step ends the comment. An escaped parenthesis does not
    // count.
    bool SkipComment() {
        int depth = 0;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '\\' && pos_ < text_.size()) ++pos_;
            else if (c == '(') ++depth;
            else if (c == ')' && --depth == 0) return true;
        }
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Both views point into the text being parsed, so they are valid only as long as it is.
struct AddrSpec {
    std::string_view user;
    std::string_view host;
};

// local-part "@" domain, with blanks and comments allowed around each part.
std::optional<AddrSpec> ReadAddrSpec(Reader& in) {
    if (!in.SkipBlanksAndComments()) return std::nullopt;
    // The first character picks the form. A dot-atom stops by itself at the @, which is not an
    // atom character.
    auto user = in.Peek('"') ? in.QuotedString() : in.DotAtomText();
    if (!user || !in.SkipBlanksAndComments() || !in.Take('@') || !in.SkipBlanksAndComments()) return std::nullopt;
    auto host = in.Peek('[') ? in.DomainLiteral() : in.DotAtomText();
    // Taking the blanks and comments after the host lets the caller test directly for the end of
    // the text or the closing bracket.
    if (!host || !in.SkipBlanksAndComments()) return std::nullopt;
    return AddrSpec{*user, *host};
}

// Expects the surrounding quotes that QuotedString returns, and skips them by index. Each
// backslash is dropped and the character after it kept, so "a\"b" with its quotes becomes a"b.
std::string Unquoted(std::string_view quoted) {
    std::string out;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] == '\\') ++i;
        out += quoted[i];
    }
    return out;
}

// phrase = 1*(atom / quoted-string), words separated by blanks; dots are accepted inside and
// between words as in "John Q. Public". Gives the display name as it will be shown: one quoted
// word without its quotes, otherwise the phrase as written.
std::optional<std::string> ReadDisplayName(Reader& in) {
    if (!in.SkipBlanksAndComments()) return std::nullopt;
    const std::size_t start = in.Position();
    // Follows the end of the last word, so the blanks before the opening bracket stay out of the
    // name. Blanks and comments between words stay in.
    std::size_t end = start;
    int words = 0;
    std::optional<std::string_view> firstQuoted;
    while (true) {
        if (in.Peek('"')) {
            auto quoted = in.QuotedString();
            if (!quoted) return std::nullopt;
            if (words == 0) firstQuoted = quoted;
        } else if (!in.PhraseWord()) {
            break;
        }
        ++words;
        end = in.Position();
        if (!in.SkipBlanksAndComments()) return std::nullopt;
    }
    if (words == 1 && firstQuoted) return Unquoted(*firstQuoted);
    return std::string(in.Slice(start, end));
}

}  // namespace

// address_ is declared after user_ and host_ and is therefore initialized after them. It has to be
// built from the members, because the parameters have been moved from by then.
MailAddress::MailAddress(std::string user, std::string host, std::string displayName)
    : user_(std::move(user)), host_(std::move(host)), displayName_(std::move(displayName)),
      address_(user_ + "@" + host_) {}

std::optional<MailAddress> MailAddress::Parse(std::string_view text) {
    if (!IsValidUtf8(text)) return std::nullopt;

    Reader bare(text);
    if (auto spec = ReadAddrSpec(bare); spec && bare.AtEnd()) return MailAddress(std::string(spec->user), std::string(spec->host), {});

    // A fresh reader is needed because the failed attempt has moved the first one.
    Reader named(text);
    auto displayName = ReadDisplayName(named);
    if (!displayName || !named.Take('<')) return std::nullopt;
    auto spec = ReadAddrSpec(named);
    if (!spec || !named.Take('>') || !named.SkipBlanksAndComments() || !named.AtEnd()) return std::nullopt;
    return MailAddress(std::string(spec->user), std::string(spec->host), std::move(*displayName));
}

bool MailAddress::IsTypedAddress(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return false;
    const std::string_view trimmed = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // back() is valid here, since the trimmed text holds at least one character.
    if (trimmed.back() == '.') return false;
    const auto parsed = Parse(text);
    return parsed && parsed->Address() == trimmed;
}

}  // namespace engine
