/*
 * Answers the account, score and save requests by checking the body, finding the account, calling
 * storage and wrapping the result in an envelope. Login and SignUp bind the device to an account;
 * the other operations identify their caller through that binding alone and answer 403 without it.
 * Malformed bodies are turned away before storage is touched. The class keeps no state between
 * requests beyond references to its collaborators.
 */
#include "services/web/ApiEndpoints.h"

#include "engine/data/Utf8.h"
#include "engine/log/Debug.h"
#include "services/web/ActionLogReader.h"
#include "services/web/ApiEnvelope.h"
#include "services/web/JsonBody.h"
#include "services/web/JsonText.h"
#include "services/web/LoginName.h"
#include "services/web/ScoreRule.h"
#include "services/web/PasswordSignIn.h"
#include "services/web/Storage.h"

namespace web {
namespace {

using Json = ApiEnvelope::Json;

constexpr std::size_t kMinPasswordCharacters = 6;  // the game's own rule: more than 5
constexpr std::size_t kMaxPasswordBytes = 1024;
constexpr std::size_t kMaxNameBytes = 200;
constexpr std::size_t kMaxSaveKeyBytes = 256;
// One text for every sign-in that yields no account, so the answer does not tell whether the login
// name or the password was wrong.
constexpr char kWrongCredentials[] = "Wrong e-mail address, phone number or password";

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). "é" is C3 A9: C3 counts, A9
// masked with C0 gives 80 and does not, so the result is 1.
std::size_t Utf8Characters(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

// White space of every script, and the zero-width characters that show nothing either.
bool IsBlankCharacter(char32_t c) {
    // The cases list single code points; the default covers the runs: tab to carriage return, the
    // plain space, and U+2000 to U+200A.
    switch (c) {
        case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        case 0x180E: case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF: return true;
        default: return (c >= 0x09 && c <= 0x0D) || c == 0x20 || (c >= 0x2000 && c <= 0x200A);
    }
}

// A name that shows nothing, or that holds U+0000 (which cuts it short in many a program).
bool IsBlankName(const std::string& name) {
    // Tested separately because U+0000 is not in the blank set, and a name such as "A", U+0000,
    // "B" would otherwise pass. An empty name skips the loop below and counts as blank.
    if (name.find('\0') != std::string::npos) return true;
    for (std::size_t at = 0; at < name.size();)
        if (!IsBlankCharacter(engine::Utf8::Next(name, at))) return false;
    return true;
}

WebResponse BadRequest(const std::string& error) { return ApiEnvelope::Error(400, error); }
WebResponse NotSignedIn() { return ApiEnvelope::Error(403, "This device is not signed in to an account"); }

// The delay goes out twice: in the error text for a reader, and as a number in the response's own
// field.
WebResponse TooManyFailures(std::int64_t retryAfterSeconds) {
    WebResponse response = ApiEnvelope::Error(
        429, "Too many failed sign-ins; try again in " + std::to_string(retryAfterSeconds) + " seconds");
    response.retryAfterSeconds = retryAfterSeconds;
    return response;
}

// When the caller's session starts by the device's own clock, which its logs' times follow; the
// service's clock stands in for a request without a readable "Time".
std::int64_t SessionStart(const Caller& caller) { return caller.time.value_or(ActionLogReader::NowTicks()); }

// Checks the sign-up fields; on success login holds the account's normal login name.
bool CheckNewAccount(const std::string& name, const std::string& email, const std::string& password,
                     std::string& login, std::string& error) {
    // The first failing check decides the error text. This one also refuses the empty name, so the
    // length check after it needs to test the upper bound only.
    if (IsBlankName(name)) {
        error = "Field \"name\" must not be blank or hold U+0000";
        return false;
    }
    if (name.size() > kMaxNameBytes) {
        error = "Field \"name\" must hold 1 to " + std::to_string(kMaxNameBytes) + " bytes of text";
        return false;
    }
    // The normalised form, not the text as typed, is what SignUp stores as the login.
    auto normal = LoginName::Normalize(email);
    if (!normal) {
        error = "Field \"email\" must be an e-mail address or a phone number";
        return false;
    }
    // The minimum counts characters and the maximum counts bytes: six characters of three bytes
    // each pass as 6 here and as 18 against the upper limit, which bounds the input given to the
    // hasher.
    if (Utf8Characters(password) < kMinPasswordCharacters) {
        error = "Field \"password\" must have at least " + std::to_string(kMinPasswordCharacters) + " characters";
        return false;
    }
    if (password.size() > kMaxPasswordBytes) {
        error = "Field \"password\" must be at most " + std::to_string(kMaxPasswordBytes) + " bytes";
        return false;
    }
    login = *normal;
    return true;
}

}  // namespace

// Only references are kept, so the storage, the hasher and the sign-in object must outlive this
// one.
ApiEndpoints::ApiEndpoints(Storage& storage, const PasswordHasher& hasher, PasswordSignIn& signIn)
    : storage_(storage), hasher_(hasher), signIn_(signIn) {}

WebResponse ApiEndpoints::Login(const Caller& caller, const std::string& body) {
    std::string error, email, password;
    auto json = JsonBody::Parse(body, error);
    // Evaluation stops at the first failure, so json is not dereferenced when parsing failed, and
    // error describes that first problem.
    if (!json || !json->RequiredString("email", email, error) || !json->RequiredString("password", password, error))
        return BadRequest(error);
    auto outcome = signIn_.Try(email, password, caller.address);
    // Tested before the account, so a throttled caller gets a real HTTP 429, while wrong
    // credentials travel as HTTP 200 with code 401 in the body.
    if (outcome.retryAfterSeconds) return TooManyFailures(*outcome.retryAfterSeconds);
    const auto& account = outcome.account;
    if (!account) return ApiEnvelope::Refused(401, "Sign-in refused", kWrongCredentials);
    // Reached only with an account in hand, so a failed sign-in leaves the device's existing
    // binding as it was.
    storage_.BindDevice(caller.device, account->id, SessionStart(caller));
    Json result;
    result["user_id"] = account->id;
    result["name"] = account->name;
    return ApiEnvelope::Ok(std::move(result), "Signed in");
}

// Creates the account first and binds the device second, since the binding needs the new id. A
// refused sign-up returns before the binding and leaves it unchanged.
WebResponse ApiEndpoints::SignUp(const Caller& caller, const std::string& body) {
    std::string error, name, email, password, login;
    auto json = JsonBody::Parse(body, error);
    if (!json || !json->RequiredString("name", name, error) || !json->RequiredString("email", email, error) ||
        !json->RequiredString("password", password, error) || !CheckNewAccount(name, email, password, login, error))
        return BadRequest(error);
    // Hash before asking storage: the slow part runs without holding the database.
    auto hash = hasher_.Hash(password);
    // No hash means the hasher could not do its work; nothing has been stored yet, so the client
    // can simply repeat the request.
    if (!hash) {
        engine::Debug::LogError("Password hashing failed: out of memory");
        return ApiEnvelope::Error(503, "The service is busy; try again later");
    }
    // A taken login is reported by the insert itself. There is no lookup beforehand, which would
    // leave a gap for two sign-ups with the same login to both pass.
    auto id = storage_.CreateAccount(login, name, *hash);
    if (!id) return ApiEnvelope::Error(409, "An account with this e-mail address or phone number already exists");
    storage_.BindDevice(caller.device, *id, SessionStart(caller));
    Json result;
    result["user_id"] = *id;
    return ApiEnvelope::Ok(std::move(result), "Account created");
}

// refusal is written only when there is no account, so callers must test the result first and
// return refusal only if it is empty.
std::optional<std::int64_t> ApiEndpoints::SignedInAccount(const std::string& device, WebResponse& refusal) {
    auto account = storage_.AccountOfDevice(device);
    if (!account) refusal = NotSignedIn();
    return account;
}

WebResponse ApiEndpoints::Score(const std::string& device, const std::string& body) {
    std::string error;
    // No field is read, but the body must still parse: a malformed one gets 400 even from a device
    // that is not signed in.
    if (!JsonBody::Parse(body, error)) return BadRequest(error);
    WebResponse refusal;
    auto account = SignedInAccount(device, refusal);
    if (!account) return refusal;
    SkillScore score = ScoreRule::Rate(storage_.ActionCounts(*account));
    Json result;
    result["critical_thinking"] = score.critical_thinking;
    result["problem_solving"] = score.problem_solving;
    result["communication"] = score.communication;
    result["self_awareness"] = score.self_awareness;
    result["decision_making"] = score.decision_making;
    result["self_control"] = score.self_control;
    return ApiEnvelope::Ok(std::move(result), "Score");
}

WebResponse ApiEndpoints::SaveJson(const std::string& device, const std::string& body) {
    std::string error, key, data;
    auto json = JsonBody::Parse(body, error);
    if (!json || !json->RequiredString("key", key, error) || !json->RequiredString("data", data, error))
        return BadRequest(error);
    // The limit counts bytes, not characters, so a key of 100 three-byte characters (300 bytes) is
    // refused. It is checked before the account lookup.
    if (key.empty() || key.size() > kMaxSaveKeyBytes)
        return BadRequest("Field \"key\" must hold 1 to " + std::to_string(kMaxSaveKeyBytes) + " bytes");
    WebResponse refusal;
    auto account = SignedInAccount(device, refusal);
    if (!account) return refusal;
    storage_.PutSave(*account, key, data);
    Json result;
    result["file"] = key;
    return ApiEnvelope::Ok(std::move(result), "Saved");
}

WebResponse ApiEndpoints::DeleteAccount(const std::string& device, const std::string& body) {
    std::string error;
    if (!JsonBody::Parse(body, error)) return BadRequest(error);
    WebResponse refusal;
    auto account = SignedInAccount(device, refusal);
    if (!account) return refusal;
    // The id was copied out beforehand, so it can still be reported once the account and the
    // device's binding are gone.
    storage_.DeleteAccount(*account);
    Json result;
    result["user_id"] = *account;
    return ApiEnvelope::Ok(std::move(result), "Account deleted");
}

// One storage call answers both questions: no value means the device is not signed in and gives
// 403, while an empty list is a success with "[]" as its result. The entries are written straight
// into the body, without a JSON document as a second copy.
WebResponse ApiEndpoints::GetSave(const std::string& device) {
    const std::optional<std::vector<SaveEntry>> saves = storage_.SavesOfDevice(device);
    if (!saves) return NotSignedIn();
    const std::vector<SaveEntry>& entries = *saves;
    // Capturing entries by reference is sound because Ok calls the writer before it returns, while
    // saves is still alive.
    return ApiEnvelope::Ok("Save entries", [&entries](std::string& body) {
        body += '[';
        for (const SaveEntry& entry : entries) {
            // Comparing addresses finds the first entry, which gets no leading comma. It works
            // only while entry is a reference; a copy would have an address of its own.
            body += &entry == entries.data() ? "{\"key\":" : ",{\"key\":";
            JsonText::AppendString(body, entry.key);
            body += ",\"data\":";
            JsonText::AppendString(body, entry.data);
            body += '}';
        }
        body += ']';
    });
}

}  // namespace web
