/*
 * Gives each URL type its prefix and opens an address through OpenLinkThroughOpener, whose result
 * Open returns.
 */
#include "story/URLClass.h"

#include "platform/OpenLink.h"

const char* URLPrefix(TURLType type) {
    switch (type) {
    case TURLType::utFile: return "file://";
    case TURLType::utFtp: return "ftp://";
    case TURLType::utGopher: return "gopher://";
    case TURLType::utHttp: return "http://";
    case TURLType::utHttps: return "https://";
    case TURLType::utMailto: return "mailto:";
    case TURLType::utNews: return "news:";
    case TURLType::utTelnet: return "telnet:";
    case TURLType::utWais: return "wais:";
    }
    // Reached only by a value outside the listed types, which gets no prefix.
    return "";
}

bool TURL::Open() const {
    // An empty URL fails here, before Address is built or the opener is called.
    if (URL.empty()) return false;
    return OpenLinkThroughOpener(Address());
}
