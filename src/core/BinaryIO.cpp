/*
 * Converts numbers and short strings to and from fixed byte offsets, and moves whole buffers to
 * and from disk. Floating-point values travel as their raw bit patterns, so a value read back has
 * the same bits. Offsets go through at(), which throws std::out_of_range instead of touching
 * memory outside the buffer.
 */
#include "core/BinaryIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// Lowest byte first, whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
void TByteWriter::I32(std::size_t off, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) FData.at(off + i) = static_cast<std::uint8_t>(u >> (8 * i));
}

void TByteWriter::F32(std::size_t off, float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    I32(off, static_cast<std::int32_t>(u));
}

void TByteWriter::F64(std::size_t off, double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i) FData.at(off + i) = static_cast<std::uint8_t>(u >> (8 * i));
}

// Text beyond maxLen is cut off. The length must fit its single byte, so maxLen may not exceed
// 255.
void TByteWriter::ShortString(std::size_t off, const std::string& s, std::size_t maxLen) {
    const std::size_t n = s.size() < maxLen ? s.size() : maxLen;
    FData.at(off) = static_cast<std::uint8_t>(n);
    for (std::size_t i = 0; i < maxLen; ++i)
        FData.at(off + 1 + i) = i < n ? static_cast<std::uint8_t>(s[i]) : 0;
}

std::int32_t TByteReader::I32(std::size_t off) const {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(FData.at(off + i)) << (8 * i);
    return static_cast<std::int32_t>(u);
}

float TByteReader::F32(std::size_t off) const {
    const auto u = static_cast<std::uint32_t>(I32(off));
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}

double TByteReader::F64(std::size_t off) const {
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(FData.at(off + i)) << (8 * i);
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}

std::string TByteReader::ShortString(std::size_t off, std::size_t maxLen) const {
    std::size_t n = FData.at(off);
    // Keeps a length byte larger than the field from pulling in bytes of the next one.
    if (n > maxLen) n = maxLen;
    std::string s;
    s.reserve(n);
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(FData.at(off + 1 + i)));
    return s;
}

bool ReadFileBytes(const std::string& path, TBytes& out) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::uint8_t buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    // fread returns 0 both at the end and on an error, so ferror tells them apart. After an error,
    // out may hold the part already read.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool WriteFileAtomic(const std::string& path, const TBytes& data, int* error) {
    const std::string tmp = path + ".tmp";
    // Takes the error code by value, because close and unlink may change errno. An fd of -1 means
    // there is nothing left to close.
    auto fail = [&](int code, int fd) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        if (error) *error = code ? code : EIO;
        return false;
    };
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = errno ? errno : EIO;
        return false;
    }
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t w = ::write(fd, data.data() + done, data.size() - done);
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (w < 0 && errno == EINTR) continue;
        // A short write of zero bytes is a full disk as far as the player is concerned.
        if (w <= 0) return fail(w == 0 ? ENOSPC : errno, fd);
        // write may accept only part of the data; the loop goes on from there.
        done += static_cast<std::size_t>(w);
    }
    // Data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (::fsync(fd) != 0) return fail(errno, fd);
    if (::close(fd) != 0) return fail(errno, -1);
    if (std::rename(tmp.c_str(), path.c_str()) != 0) return fail(errno, -1);
    return true;
}
