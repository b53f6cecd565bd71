#pragma once

#include <QStringList>

class OvikTool;
class QObject;
class ToolTypeLoader;

// What the tool model needs of the application object: its tool type loader and the
// main window that receives the tool's warnings. The application object implements it;
// tests install a small host of their own with setOverride.
class OvikToolHost
{
public:
    virtual ~OvikToolHost() = default;

    // The loader filled at start-up; valid for the life of the host.
    virtual ToolTypeLoader* getToolTypeLoader() = 0;
    // Null until the main window is registered.
    virtual QObject* getMainWindow() const = 0;
    // One sentence for each value a whole Write of `tool` sends otherwise than the tool
    // holds it; none by default.
    virtual QStringList writeChanges(const OvikTool& tool) const
    {
        Q_UNUSED(tool);
        return {};
    }

    // The override when one is set, else the application object when it is a host, else null.
    static OvikToolHost* instance();
    // Null removes the override.
    static void setOverride(OvikToolHost* host);
};
