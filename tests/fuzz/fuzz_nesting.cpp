// Fuzz target of the nesting guard that protects the XML readers: whatever
// the guard lets through to Qt's DOM parser, and the parser reads whole,
// must nest no deeper than the guard allows. Below the depth at which the
// parser overflows the stack, some tens of thousands of levels, a way past
// the guard crashes nothing; this target finds it at the first level too
// many, within inputs of a few kilobytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QDomNode>
#include <QString>

#include "xmlfile.h"

namespace {

// The guard's limit; the program's own files nest three levels deep.
constexpr int max_depth = 256;

// Walked in a loop, for the tree may be as deep as the parser went: each
// node is entered, then left together with those of its ancestors that have
// no next sibling.
int Element_Depth(const QDomNode& document)
{
    int depth = 0;
    int deepest = 0;
    QDomNode node = document.firstChild();
    while (!node.isNull()) {
        if (node.isElement())
            deepest = std::max(deepest, ++depth);
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        for (;;) {
            if (node.isElement())
                --depth;
            if (!node.nextSibling().isNull()) {
                node = node.nextSibling();
                break;
            }
            node = node.parentNode();
            if (node.isNull() || node == document)
                return deepest;
        }
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), static_cast<int>(size));
    TXmlFile file;
    try {
        file.Load_Data(xml, QStringLiteral("Plotboard_Data"), nullptr, true);
    } catch (TXmlFileException exception) {
        // Refused by the guard, or not read whole by the parser; a wrong
        // root element comes after a complete parse.
        if (!exception.d_message.startsWith(QLatin1String("ERR:  Identification")))
            return 0;
    }
    if (Element_Depth(file.d_document) > max_depth) {
        std::fprintf(stderr, "XML nested deeper than %d levels passed the guard\n", max_depth);
        std::abort();
    }
    return 0;
}
