#pragma once
// Little-endian readers and writers over byte buffers, for saved files and level files.
// Records are read and written field by field at fixed offsets, never by copying structs.

#include <cstdint>
#include <string>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

class TByteWriter {
public:
    explicit TByteWriter(std::size_t size) : FData(size, 0) {}
    void I32(std::size_t off, std::int32_t v);
    void U8(std::size_t off, std::uint8_t v) { FData.at(off) = v; }
    void Bool(std::size_t off, bool v) { FData.at(off) = v ? 1 : 0; }
    void F32(std::size_t off, float v);
    void F64(std::size_t off, double v);
    // A short string: one length byte, then maxLen character bytes (zero-filled).
    void ShortString(std::size_t off, const std::string& s, std::size_t maxLen);
    const TBytes& Data() const { return FData; }

private:
    TBytes FData;
};

class TByteReader {
public:
    explicit TByteReader(const TBytes& data) : FData(data) {}
    std::int32_t I32(std::size_t off) const;
    std::uint8_t U8(std::size_t off) const { return FData.at(off); }
    bool Bool(std::size_t off) const { return FData.at(off) != 0; }
    float F32(std::size_t off) const;
    double F64(std::size_t off) const;
    std::string ShortString(std::size_t off, std::size_t maxLen) const;
    std::size_t Size() const { return FData.size(); }

private:
    const TBytes& FData;
};

// Whole-file helpers. ReadFileBytes is false when the file cannot be read.
bool ReadFileBytes(const std::string& path, TBytes& out);
// Writes path + ".tmp", flushes it to disk, then renames it over path: a crash or a full disk
// never leaves a half-written file in place. False when any step fails (the old file stays);
// error then receives the errno of the failed step (ENOSPC, EACCES, EROFS, ...).
bool WriteFileAtomic(const std::string& path, const TBytes& data, int* error = nullptr);
