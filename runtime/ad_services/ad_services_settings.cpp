/*
 * Reads a JSON settings file over the built-in defaults, so a setting the file leaves out keeps
 * its default. loadAdServicesSettings() parses the text, wraps the document in a SettingsReader
 * and hands it, or a reader for one section, to the function that fills that part. Names are
 * checked when a reader is made, and values when they are read, before they are stored. The first
 * fault throws SettingsError with the path of the field, so a caller gets complete settings or
 * none.
 */
#include "runtime/ad_services/ad_services_settings.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "runtime/data/json_text.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int kMaxMilliseconds = 600000;  // ten minutes
// One week, 10080 minutes.
constexpr double kMaxMinutes = 7 * 24 * 60;
constexpr double kMaxSeconds = 3600;
constexpr int kMaxThreads = 16;
constexpr std::size_t kMaxAdapters = 32;

// Ends a fault message, as in "from 0 to 1". The stream keeps six significant digits, so 600000
// prints in full but a limit of a million million prints as 1e+12; the checks themselves use the
// exact limits.
std::string range(double low, double high) {
    std::ostringstream text;
    text << "from " << low << " to " << high;
    return text.str();
}

// One object of the file with the path of fields that leads to it. Every
// member is optional and checked when present; a member it does not know is a
// fault (a misspelt setting would otherwise be silently ignored).
class SettingsReader {
  public:
    // Making a reader is what checks the names, so an object is vetted even if none of its members
    // is read afterwards. `known` is needed only during this call, but the file path and the value
    // are kept by reference and must outlive the reader.
    SettingsReader(const std::filesystem::path& file, const json& value, std::string field,
                   std::initializer_list<const char*> known)
        : file_(file), value_(value), field_(std::move(field)) {
        if (!value_.is_object()) fail(field_, "expected an object");
        for (const auto& [name, member] : value_.items()) {
            if (std::none_of(known.begin(), known.end(),
                             [&name](const char* k) { return name == k; }))
                fail(path(name), "unknown setting");
        }
    }

    bool has(const char* name) const { return value_.contains(name); }
    // Throws the JSON library's own exception when the member is missing, not a SettingsError, so
    // callers ask has() first.
    const json& at(const char* name) const { return value_.at(name); }
    // The name "fill" under "formats.banner" gives "formats.banner.fill"; at the root, where
    // field_ is empty, the name stands alone.
    std::string path(const std::string& name) const {
        return field_.empty() ? name : field_ + "." + name;
    }
    [[noreturn]] void fail(const std::string& field, const std::string& problem) const {
        throw SettingsError(file_, field, problem);
    }
    SettingsReader member(const char* name, std::initializer_list<const char*> known) const {
        return {file_, at(name), path(name), known};
    }
    // The number of entries of a list member, at most `maximum`.
    std::size_t listSize(const char* name, std::size_t maximum) const {
        const json& list = at(name);
        if (!list.is_array() || list.size() > maximum)
            fail(path(name), "expected a list of at most " + std::to_string(maximum) + " entries");
        return list.size();
    }
    // Call listSize() first: this indexes the member without checking that it is a list or that
    // the entry exists. The third adapter's path reads "startup.adapters[2]".
    SettingsReader entry(const char* name, std::size_t index,
                         std::initializer_list<const char*> known) const {
        return {file_, at(name)[index], path(name) + "[" + std::to_string(index) + "]", known};
    }

    // An absent member leaves `into` alone, which is how defaults survive; the other overloads do
    // the same. Both limits are allowed values, and a whole number such as 1 is accepted. For a
    // double field this overload wins over the template below, because a plain function is
    // preferred when both match equally.
    void read(const char* name, double& into, double low, double high) const {
        if (!has(name)) return;
        const json& value = at(name);
        if (!value.is_number() || value.get<double>() < low || value.get<double>() > high)
            fail(path(name), "expected a number " + range(low, high));
        into = value.get<double>();
    }
    // For whole numbers, compared in 64 bits before the value is narrowed to the field's type, so
    // one too large for an int is refused instead of wrapping. A number written with a fraction,
    // even 5.0, is stored by the JSON library as floating point, meets neither branch and fails.
    template <class Integer>
    void read(const char* name, Integer& into, Integer low, Integer high) const {
        if (!has(name)) return;
        const json& value = at(name);
        bool inRange = false;
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            // A `low` of zero or less is not compared, since an unsigned number already meets it
            // and a negative limit cast to unsigned would become huge and refuse nearly
            // everything. `high` must not be negative for the same reason.
            inRange = (low <= 0 || number >= static_cast<std::uint64_t>(low)) &&
                      number <= static_cast<std::uint64_t>(high);
        } else if (value.is_number_integer()) {
            // Parsed negative numbers arrive here: -5 for a latency fails against its low limit of
            // 0.
            const auto number = value.get<std::int64_t>();
            inRange = number >= static_cast<std::int64_t>(low) &&
                      number <= static_cast<std::int64_t>(high);
        }
        if (!inRange) fail(path(name), "expected a whole number " + range(low, high));
        into = value.get<Integer>();
    }
    void read(const char* name, bool& into) const {
        if (!has(name)) return;
        if (!at(name).is_boolean()) fail(path(name), "expected true or false");
        into = at(name).get<bool>();
    }
    void read(const char* name, std::string& into) const {
        if (!has(name)) return;
        const json& value = at(name);
        // An empty text is refused, so a file can replace a default text but not blank it.
        if (!value.is_string() || value.get<std::string>().empty())
            fail(path(name), "expected a text that is not empty");
        into = value.get<std::string>();
    }
    // The text must match a choice exactly, including case. The names passed over are gathered on
    // the way, so a wrong value, or one that is not a text, ends in a message such as: expected
    // one of "eea", "other".
    template <class Choice>
    void choose(const char* name, Choice& into,
                std::initializer_list<std::pair<const char*, Choice>> choices) const {
        if (!has(name)) return;
        const json& value = at(name);
        std::string names;
        for (const auto& [text, choice] : choices) {
            if (value.is_string() && value.get<std::string>() == text) {
                into = choice;
                return;
            }
            names += std::string(names.empty() ? "" : ", ") + "\"" + text + "\"";
        }
        fail(path(name), "expected one of " + names);
    }

  private:
    const std::filesystem::path& file_;
    const json& value_;
    std::string field_;
};

json parse(const std::filesystem::path& file) {
    // Binary mode hands the parser the file's bytes without line-end translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError(file, "", "cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    JsonFault fault;
    std::optional<json> parsed = parseJsonText(text.str(), fault);
    if (!parsed) throw SettingsError(file, fault.field, fault.problem);
    // Moves the document out of the optional; returning *parsed alone would copy the whole tree.
    return std::move(*parsed);
}

void readFormat(const SettingsReader& format, adnet::FormatSettings& into) {
    format.read("fill", into.fill, 0.0, 1.0);
    format.read("latencyMs", into.latencyMs, 0, kMaxMilliseconds);
    format.read("jitterMs", into.jitterMs, 0, kMaxMilliseconds);
    format.read("networkErrors", into.networkErrors, 0.0, 1.0);
    format.read("openFailures", into.openFailures, 0.0, 1.0);
    format.read("expiryMinutes", into.expiryMinutes, 0.0, kMaxMinutes);
    format.read("showSeconds", into.showSeconds, 0.0, kMaxSeconds);
    format.read("clicks", into.clicks, 0.0, 1.0);
    // Field and limits must share one type for the template to deduce Integer; a plain 0 is an int
    // and would not compile here.
    format.read("revenueMicros", into.revenueMicros, std::int64_t{0},
                std::int64_t{1'000'000'000'000});
    format.read("currency", into.currency);
    if (format.has("reward")) {
        // Amount and type are optional separately, so a file that gives only the amount keeps the
        // default type.
        const SettingsReader reward = format.member("reward", {"amount", "type"});
        reward.read("amount", into.reward.amount, 0.0, 1e9);
        reward.read("type", into.reward.type);
    }
}

void readNetwork(const SettingsReader& file, adnet::AdNetworkSettings& into) {
    // The full unsigned 64-bit range is allowed, so only the kind of number can be wrong.
    file.read("seed", into.seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
    file.read("offline", into.offline);
    file.read("threads", into.threads, 1, kMaxThreads);
    if (file.has("startup")) {
        const SettingsReader startup = file.member("startup", {"latencyMs", "adapters"});
        startup.read("latencyMs", into.startupLatencyMs, 0, kMaxMilliseconds);
        if (startup.has("adapters")) {
            // A list in the file replaces the default adapters instead of adding to them, and an
            // empty list leaves none.
            into.adapters.clear();
            // The first listSize() call also proves that the member is a list before entry()
            // indexes it.
            for (std::size_t i = 0; i < startup.listSize("adapters", kMaxAdapters); ++i) {
                const SettingsReader entry =
                    startup.entry("adapters", i, {"className", "ready", "latencyMs"});
                adnet::AdapterSettings adapter;
                // The one required member: read() passes over an absent name in silence, so its
                // absence is tested here.
                if (!entry.has("className")) entry.fail(entry.path("className"), "missing");
                entry.read("className", adapter.className);
                entry.read("ready", adapter.ready);
                entry.read("latencyMs", adapter.latencyMs, 0, kMaxMilliseconds);
                into.adapters.push_back(std::move(adapter));
            }
        }
    }
    if (file.has("formats")) {
        const SettingsReader formats = file.member(
            "formats", {"banner", "interstitial", "rewarded", "rewardedInterstitial", "appOpen"});
        // One index serves both the name and its slot in into.formats, so the two must keep the
        // same order. A name added to kFormatNames must also join the list above, or a file that
        // uses it is refused as having an unknown setting.
        for (std::size_t i = 0; i < adnet::kFormatNames.size(); ++i) {
            const char* name = adnet::kFormatNames[i];
            if (!formats.has(name)) continue;
            readFormat(formats.member(name, {"fill", "latencyMs", "jitterMs", "networkErrors",
                                             "openFailures", "expiryMinutes", "showSeconds",
                                             "clicks", "revenueMicros", "currency", "reward"}),
                       into.formats[i]);
        }
    }
}

void readConsent(const SettingsReader& consent, ConsentSettings& into) {
    using S = ConsentSettings;
    consent.choose("region", into.region, {{"eea", S::Region::EEA}, {"other", S::Region::Other}});
    consent.read("formAvailable", into.formAvailable);
    consent.read("latencyMs", into.latencyMs, 0, kMaxMilliseconds);
    consent.read("answerSeconds", into.answerSeconds, 0.0, kMaxSeconds);
    consent.choose("answer", into.answer,
                   {{"accept", S::Answer::Accept}, {"decline", S::Answer::Decline}});
    consent.choose("failure", into.failure,
                   {{"none", S::Failure::None},
                    {"update", S::Failure::Update},
                    {"load", S::Failure::Load},
                    {"show", S::Failure::Show}});
}

// The server keeps every value as text; numbers and switches are written as
// the server would send them.
std::string serverText(const SettingsReader& remote, const std::string& key, const json& value) {
    // Passed on as it is, even when empty, unlike the texts that read() takes.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    // Written as JSON text: 30 becomes "30" and 1.5 becomes "1.5".
    if (value.is_number()) return value.dump();
    // Null, lists and objects end here; fail() does not return, so no value is needed after it.
    remote.fail(remote.path("values." + key), "expected a text, a number or true or false");
}

void readRemoteConfig(const SettingsReader& remote, RemoteConfigSettings& into) {
    using Fetch = RemoteConfigSettings::Fetch;
    remote.choose("fetch", into.fetch,
                  {{"success", Fetch::Success},
                   {"failure", Fetch::Failure},
                   {"throttled", Fetch::Throttled},
                   {"timeout", Fetch::Timeout}});
    remote.read("latencyMs", into.latencyMs, 0, kMaxMilliseconds);
    // The low limit is 1, so a timeout of zero is refused, while a latency of zero is allowed.
    remote.read("timeoutMs", into.timeoutMs, 1, kMaxMilliseconds);
    remote.read("throttleMinutes", into.throttleMinutes, 0, static_cast<int>(kMaxMinutes));
    if (!remote.has("values")) return;
    // Taken as plain JSON, not through a SettingsReader, because the keys are free and a reader
    // would refuse names it was not given.
    const json& values = remote.at("values");
    if (!values.is_object()) remote.fail(remote.path("values"), "expected an object");
    // As with the adapters, values in the file replace the defaults as a whole.
    into.values.clear();
    for (const auto& [key, value] : values.items()) {
        into.values[key] = serverText(remote, key, value);
    }
}

}  // namespace

SettingsError::SettingsError(const std::filesystem::path& file, const std::string& field,
                             const std::string& problem)
    : std::runtime_error(dataFaultLine(file, field, problem)) {}

AdServicesSettings loadAdServicesSettings(const std::filesystem::path& file) {
    // Must stay in scope until the last section is read, since the readers only refer to it.
    const json document = parse(file);
    const SettingsReader root(
        file, document, "",
        {"seed", "offline", "threads", "startup", "formats", "consent", "remoteConfig"});
    AdServicesSettings settings;
    // The network's settings sit at the top level of the file, so it gets the root reader and not
    // a section of its own.
    readNetwork(root, settings.network);
    if (root.has("consent")) {
        readConsent(root.member("consent", {"region", "formAvailable", "latencyMs", "answerSeconds",
                                            "answer", "failure"}),
                    settings.consent);
    }
    if (root.has("remoteConfig")) {
        readRemoteConfig(root.member("remoteConfig", {"fetch", "latencyMs", "timeoutMs",
                                                      "throttleMinutes", "values"}),
                         settings.remoteConfig);
    }
    return settings;
}

}  // namespace engine
