// Level files and their text form: any bytes are refused with a reason or give a record the
// checks accept, and an accepted record survives writing and reading back.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "board/LevelRecord.h"
#include "board/LevelSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TBytes bytes(data, data + size);
    if (bytes.size() >= LevelRecordSize) {
        const TLevelRecord rec = DecodeLevelRecord(bytes);
        if (CheckLevelRecord(rec).empty()) {
            const TLevelRecord again = DecodeLevelRecord(EncodeLevelRecord(rec));
            if (!(again == rec)) __builtin_trap();
            // An accepted record has a text form that reads back to itself.
            TLevelRecord parsed;
            std::string error;
            if (!ParseLevelSource(FormatLevelSource(rec, "fuzz"), parsed, error) || !(parsed == rec)) __builtin_trap();
        }
    }
    TLevelRecord rec;
    std::string error;
    ParseLevelSource(std::string(reinterpret_cast<const char*>(data), size), rec, error);
    return 0;
}
