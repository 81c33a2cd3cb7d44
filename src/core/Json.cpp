/*
 * Builds JSON values in memory and writes them out as text; there is no parser. Indexing and Push
 * turn a value into the container they need, and Dump walks the tree through DumpTo, passing the
 * depth for indentation. Keys and strings both go through Escape, which keeps the output valid
 * UTF-8 whatever bytes they hold.
 */
#include "core/Json.h"

#include <cmath>
#include <cstdio>

namespace {
// Length of the well-formed UTF-8 sequence at s[i], 0 when there is none.
std::size_t Utf8Length(const std::string& s, std::size_t i) {
    // Plain char may be signed, so bytes from 0x80 up would compare as negative without the cast.
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // A lower second byte would be an overlong form of a character that fits in two bytes.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        // Keeps the code point at or below U+10FFFF, the end of Unicode.
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Checked before any later byte is read, so a sequence cut off by the end of the string is
    // refused.
    if (i + n > s.size()) return 0;
    if (at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

// Strings go out as valid UTF-8: a byte that starts no well-formed sequence (a name read from
// an old file, say) is taken as the Latin-1 character it would be.
void Escape(std::string& out, const std::string& s) {
    out += '"';
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (const std::size_t n = Utf8Length(s, i)) {
                out.append(s, i, n);
                // The loop's own increment steps over the last byte of the sequence.
                i += n - 1;
            } else {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            }
        }
    }
    out += '"';
}
}  // namespace

// A value of another kind loses its content here. The returned reference lasts only until another
// key is added, because the member vector may then move its elements.
TJson& TJson::operator[](const std::string& key) {
    if (FKind != Kind::Object) {
        *this = Object();
    }
    for (auto& [k, v] : FMembers)
        if (k == key) return v;
    FMembers.emplace_back(key, TJson());
    return FMembers.back().second;
}

// The pointer is null for an absent key and, as with operator[], does not outlive the adding of a
// key.
const TJson* TJson::Find(const std::string& key) const {
    for (const auto& [k, v] : FMembers)
        if (k == key) return &v;
    return nullptr;
}

void TJson::Push(TJson v) {
    // Anything but an array is replaced by an empty one, dropping its old content.
    if (FKind != Kind::Array) *this = Array();
    FItems.push_back(std::move(v));
}

std::string TJson::Dump(int indent) const {
    std::string out;
    DumpTo(out, indent, 0);
    out += '\n';
    return out;
}

void TJson::DumpTo(std::string& out, int indent, int depth) const {
    const auto newline = [&](int d) {
        // With an indent of 0 or less no line breaks are written inside the value; Dump still ends
        // with one.
        if (indent <= 0) return;
        out += '\n';
        out.append(static_cast<std::size_t>(indent * d), ' ');
    };
    switch (FKind) {
    case Kind::Null: out += "null"; break;
    case Kind::Bool: out += FBool ? "true" : "false"; break;
    case Kind::Number: {
        char buf[32];
        // JSON has no notation for infinity or NaN, so they are written as null.
        if (!std::isfinite(FNumber)) out += "null";
        else if (FNumber == std::floor(FNumber) && std::fabs(FNumber) < 1e15) {
            // Whole numbers are written without point or exponent; the 1e15 bound keeps the cast
            // within long long.
            std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(FNumber));
            out += buf;
        } else {
            // Ten significant digits hide binary noise but also shorten values: 1234567.891234
            // becomes 1234567.891.
            std::snprintf(buf, sizeof buf, "%.10g", FNumber);
            out += buf;
        }
        break;
    }
    case Kind::String: Escape(out, FString); break;
    case Kind::Array:
        if (FItems.empty()) {
            out += "[]";
            break;
        }
        out += '[';
        for (std::size_t i = 0; i < FItems.size(); ++i) {
            if (i) out += ',';
            // Small scalar arrays (rectangles, rows of numbers) stay on one line.
            const bool flat = FItems[i].FKind != Kind::Object && FItems[i].FKind != Kind::Array;
            // Containers start on a new line and scalars follow after a space, as in [1, 2, 3].
            if (!flat) newline(depth + 1);
            else if (i) out += ' ';
            FItems[i].DumpTo(out, indent, depth + 1);
        }
        // The bracket gets its own line only if the last item is a container, matching how that
        // item was placed.
        if (FItems.back().FKind == Kind::Object || FItems.back().FKind == Kind::Array) newline(depth);
        out += ']';
        break;
    case Kind::Object:
        if (FMembers.empty()) {
            out += "{}";
            break;
        }
        out += '{';
        for (std::size_t i = 0; i < FMembers.size(); ++i) {
            if (i) out += ',';
            newline(depth + 1);
            Escape(out, FMembers[i].first);
            out += indent > 0 ? ": " : ":";
            FMembers[i].second.DumpTo(out, indent, depth + 1);
        }
        newline(depth);
        out += '}';
        break;
    }
}
