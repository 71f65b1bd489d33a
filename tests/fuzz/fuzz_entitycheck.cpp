// Fuzz target of the entity check that guards the XML readers: whatever the
// check lets through must be XML whose document type declaration, as Qt's
// DOM parser reads it, declares no entity. The check and the parser are two
// different parsers of Qt, and any disagreement between them is a way past
// the check.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QDomDocument>

#include "documentfields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), static_cast<int>(size));
    if (Declares_Xml_Entities(xml))
        return 0;
    QDomDocument document;
    if (document.setContent(xml, true) && !document.doctype().entities().isEmpty()) {
        std::fprintf(stderr, "entity declarations passed the check\n");
        std::abort();
    }
    return 0;
}
