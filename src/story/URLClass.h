#pragma once
// A link of the extras page: the address without its scheme, and the kind of link that puts
// the scheme in front. Open hands the whole address to the system.

#include <string>

#include "core/Component.h"

enum class TURLType : std::uint8_t { utFile, utFtp, utGopher, utHttp, utHttps, utMailto, utNews, utTelnet, utWais };

const char* URLPrefix(TURLType type);

class TURL : public TComponent {
public:
    explicit TURL(TComponent* owner = nullptr) : TComponent(owner) {}

    std::string URL;
    TURLType URLType = TURLType::utHttp;

    // The address handed over: the scheme of URLType followed by URL.
    std::string Address() const { return URLPrefix(URLType) + URL; }
    // False for an empty link or when the system could not open it.
    bool Open() const;
};
