#pragma once

#include "OvikTool.h"

#include <QDomDocument>
#include <QString>

// A tool's configuration document as the program stores it.
inline QString toolDocumentText(OvikTool& tool)
{
    QDomDocument doc("Tool_Configuration_Doc");
    QDomElement root = doc.createElement("Configuration");
    doc.appendChild(root);
    tool.serialize(root, doc);
    return doc.toString(1);
}
