/*
 * Checks in one pass that a stored text is exactly one JSON value and picks out one top-level
 * object member without building the rest. Scanner keeps a cursor `m_p` and an end pointer. run()
 * walks one value through the recursive value, object, array, string and number routines, then
 * requires nothing but whitespace after it. While it walks, object() at depth 0 records the byte
 * span of each member whose key matches, so a later duplicate replaces an earlier one. Only that
 * span is handed to QJsonDocument at the end. Any failure returns at once and leaves the outline
 * Damaged.
 */
#include "json_text_scan.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <array>
#include <cstring>

namespace veldo::jsonmodel {

namespace {

// A validating walk over the text that builds nothing but the one member
// asked for. Nesting is bounded as Qt's own parser bounds it.
class Scanner
{
public:
    Scanner(const QByteArray &text, const QByteArray &name)
        : m_p(text.constData())
        , m_end(text.constData() + text.size())
        , m_name(name)
    {
    }

    JsonTextOutline run()
    {
        JsonTextOutline outline;
        skipSpace();
        // The kind is decided before value() moves the cursor: only a text whose first non-space
        // byte is `{` can come out as Object.
        const bool object = m_p < m_end && *m_p == '{';
        if (!value(0))
            return outline;
        skipSpace();
        // Trailing bytes make the text Damaged even though one value parsed, e.g. `{} x` or `1 2`.
        if (m_p != m_end)
            return outline;
        outline.kind = object ? JsonTextOutline::Kind::Object : JsonTextOutline::Kind::OtherValue;
        if (m_memberStart) {
            // Only the member's own text is parsed, wrapped so that any value parses.
            const QByteArray wrapped = '[' + QByteArray(m_memberStart, int(m_memberEnd - m_memberStart)) + ']';
            // The span runs from the value's first byte to the byte just after it, so it holds no
            // surrounding whitespace and no comma.
            outline.member = QJsonDocument::fromJson(wrapped).array().first();
        }
        return outline;
    }

private:
    // The top value has depth 0 and each array or object adds one; value() refuses any value
    // nested more than 1024 levels below the top.
    static constexpr int maxDepth = 1024;

    void skipSpace()
    {
        // Only the four JSON whitespace bytes are skipped; any other byte stops the skip and is
        // then judged by the caller.
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    bool literal(const char *word)
    {
        // On a mismatch `m_p` is left part-way through the word, which does no harm because every
        // false return ends the whole scan.
        for (; *word; ++word, ++m_p) {
            if (m_p >= m_end || *m_p != *word)
                return false;
        }
        return true;
    }

    static bool isHex(char c)
    {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    // Bytes a string holds as they are: anything but a quote, a backslash
    // and the control characters. Most of a cached text is string bytes,
    // so they are skipped with a table rather than tested one by one.
    static const std::array<bool, 256> &plainStringBytes()
    {
        static const std::array<bool, 256> table = [] {
            std::array<bool, 256> t {};
            // Control bytes below 0x20 stay false. Bytes from 0x80 up count as plain, so UTF-8
            // sequences are passed over without being decoded.
            for (int c = 0x20; c < 256; ++c)
                t[std::size_t(c)] = true;
            t[std::size_t('"')] = false;
            t[std::size_t('\\')] = false;
            return t;
        }();
        return table;
    }

    // A string; `start` and `end` receive where its bytes between the quotes
    // lie, and `escaped` whether they hold an escape, when asked for.
    bool string(const char **start = nullptr, const char **end = nullptr, bool *escaped = nullptr)
    {
        if (m_p >= m_end || *m_p != '"')
            return false;
        const char *const first = ++m_p;
        const std::array<bool, 256> &plain = plainStringBytes();
        bool hasEscape = false;
        for (;;) {
            while (m_p < m_end && plain[static_cast<unsigned char>(*m_p)])
                ++m_p;
            if (m_p >= m_end)
                return false;
            const char c = *m_p;
            if (c == '"') {
                // All three outputs are written together and only when `start` is given; object()
                // always passes all three.
                if (start) {
                    *start = first;
                    *end = m_p;
                    *escaped = hasEscape;
                }
                ++m_p;
                return true;
            }
            // A byte that is not plain, not a quote and not a backslash is a raw control
            // character, which JSON does not allow inside a string.
            if (c != '\\')
                return false;
            hasEscape = true;
            ++m_p;
            if (m_p >= m_end)
                return false;
            const char e = *m_p;
            if (e == 'u') {
                // The loop leaves `m_p` on the fourth hex digit, and the shared increment below
                // steps past it.
                for (int i = 0; i < 4; ++i) {
                    ++m_p;
                    if (m_p >= m_end || !isHex(*m_p))
                        return false;
                }
            } else if (!strchr("\"\\/bfnrt", e)) {
                return false;
            }
            ++m_p;
        }
    }

    // Whether the key between `start` and `end` is the member asked for.
    bool isAskedKey(const char *start, const char *end, bool escaped) const
    {
        // An escaped key is decoded first, then compared as UTF-8 with `m_name`, which run()
        // received already in UTF-8.
        if (escaped)
            return unescaped(start, end) == m_name;
        const std::size_t length = std::size_t(end - start);
        // The unescaped key is compared byte for byte, with no decoding.
        return length == std::size_t(m_name.size()) && std::memcmp(start, m_name.constData(), length) == 0;
    }

    // A key with escapes is rare: it is decoded by the parser itself.
    static QByteArray unescaped(const char *start, const char *end)
    {
        const QByteArray wrapped = "[\"" + QByteArray(start, int(end - start)) + "\"]";
        return QJsonDocument::fromJson(wrapped).array().first().toString().toUtf8();
    }

    bool digits()
    {
        const char *start = m_p;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
        return m_p > start;
    }

    bool number()
    {
        if (m_p < m_end && *m_p == '-')
            ++m_p;
        // A leading zero is taken alone, so in `01` the `1` is left unread and the caller then
        // fails on it, as JSON requires.
        if (m_p < m_end && *m_p == '0')
            ++m_p;
        else if (!digits())
            return false;
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            if (!digits())
                return false;
        }
        // Traced on `-0.5e+3`: sign, lone zero, `.5`, then `e`, optional `+`, and at least one
        // digit; `1e` fails here.
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (!digits())
                return false;
        }
        return true;
    }

    bool value(int depth)
    {
        if (depth > maxDepth)
            return false;
        skipSpace();
        if (m_p >= m_end)
            return false;
        switch (*m_p) {
        case '{':
            return object(depth);
        case '[':
            return array(depth);
        case '"':
            return string();
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            // Any other first byte comes here, including a stray `]` or `}`, so `[1,]` fails
            // because number() finds no digit.
            return number();
        }
    }

    bool array(int depth)
    {
        ++m_p;
        skipSpace();
        if (m_p < m_end && *m_p == ']') {
            ++m_p;
            return true;
        }
        for (;;) {
            if (!value(depth + 1))
                return false;
            skipSpace();
            if (m_p >= m_end)
                return false;
            if (*m_p == ']') {
                ++m_p;
                return true;
            }
            // The post-increment consumes the comma; any other byte ends the array as damaged.
            if (*m_p++ != ',')
                return false;
        }
    }

    bool object(int depth)
    {
        ++m_p;
        skipSpace();
        if (m_p < m_end && *m_p == '}') {
            ++m_p;
            return true;
        }
        for (;;) {
            skipSpace();
            const char *keyStart = nullptr;
            const char *keyEnd = nullptr;
            bool keyEscaped = false;
            // Member names must be strings; an unquoted key fails the scan.
            if (!string(&keyStart, &keyEnd, &keyEscaped))
                return false;
            skipSpace();
            if (m_p >= m_end || *m_p++ != ':')
                return false;
            skipSpace();
            // The preceding skipSpace() makes `start` point at the value's first byte, not at the
            // whitespace before it.
            const char *start = m_p;
            if (!value(depth + 1))
                return false;
            // Only members of the top-level object are matched, so a nested member with the same
            // name is never taken.
            if (depth == 0 && isAskedKey(keyStart, keyEnd, keyEscaped)) {
                m_memberStart = start;
                m_memberEnd = m_p;
            }
            skipSpace();
            if (m_p >= m_end)
                return false;
            if (*m_p == '}') {
                ++m_p;
                return true;
            }
            if (*m_p++ != ',')
                return false;
        }
    }

    const char *m_p;
    const char *m_end;
    QByteArray m_name;
    const char *m_memberStart = nullptr;
    const char *m_memberEnd = nullptr;
};

} // namespace

JsonTextOutline outlineJsonText(const QByteArray &text, const QString &name)
{
    // The name is converted to UTF-8 once so that keys can be compared with the raw text bytes.
    return Scanner(text, name.toUtf8()).run();
}

} // namespace veldo::jsonmodel
