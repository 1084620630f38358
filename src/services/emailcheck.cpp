#include "emailcheck.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <memory>
#include <pcre2.h>

namespace {

constexpr char EmailPattern[] = R"(^[a-zA-Z0-9_.+-]+@[a-zA-Z0-9-]+\.[a-zA-Z0-9-.]*[a-zA-Z0-9]+$)";

struct CodeDeleter
{
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter
{
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

// Compiled once; a compiled pattern may be matched from several threads at a time.
const pcre2_code* emailCode()
{
    static const std::unique_ptr<pcre2_code, CodeDeleter> code([] {
        int error = 0;
        PCRE2_SIZE offset = 0;
        // "$" must not accept a final newline: the pattern has to cover the whole address.
        return pcre2_compile(reinterpret_cast<PCRE2_SPTR>(EmailPattern), PCRE2_ZERO_TERMINATED,
                             PCRE2_ANCHORED | PCRE2_DOLLAR_ENDONLY, &error, &offset, nullptr);
    }());
    return code.get();
}

} // namespace

bool IsValidEmail(const QString& address)
{
    const pcre2_code* code = emailCode();
    if (!code)
        return false; // the pattern is fixed and compiles; this only guards against a broken library
    const QByteArray subject = address.toUtf8();
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(pcre2_match_data_create_from_pattern(code, nullptr));
    if (!data)
        return false;
    const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.constData()),
                               static_cast<PCRE2_SIZE>(subject.size()), 0, PCRE2_NOTEMPTY, data.get(), nullptr);
    return rc > 0;
}
