#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class SpindleParamReadingReplyData;
class ToolCharacteristics;
class ToolParameters;

// Static helpers on tools: family predicates, texts of tool codes, the
// tool-list filter, tool parameter files and merges, and spindle number lists
// ("1,3-5"). No state; GUI thread.
class ToolUtils : public QObject
{
    Q_OBJECT

public:
    // Number lists hold no spindle above this one, alone or in a range (a number left
    // out is logged), so a huge range cannot run for ever.
    static const int kLargestSpindleNumber = 40;

    static bool isPulseMode(const ToolCharacteristics* pToolCharacteristics);
    static bool isPulseTool(const ToolParameters* pToolParameters);
    static bool isHalqComTool(const ToolParameters& toolParameters);
    static bool isHalqComTool(const ToolParameters* pToolParameters);
    static bool isHalqFlexTool(const ToolParameters& toolParameters);
    static bool isHalqFlexTool(const ToolParameters* pToolParameters);
    static bool isHalqAdvancedTool(const ToolParameters& toolParameters);
    static bool isHalqAdvancedTool(const ToolParameters* pToolParameters);
    static bool isHalqTool(const ToolParameters& toolParameters);
    static bool isVoskaTool(const ToolParameters& toolParameters);
    static bool isVoskaTool(const ToolParameters* pToolParameters);
    static bool isGelcTool(const ToolParameters& toolParameters);
    static bool isGelcTool(const ToolParameters* pToolParameters);
    static bool isLumaspanTool(const ToolParameters& toolParameters);
    static bool isToolEquippedWithDisplay(const ToolParameters& toolParameters);
    static bool isToolEquippedWithDisplay(const ToolParameters* pToolParameters);
    static bool isHalqSmallTool(const ToolParameters& toolParameters);
    static bool isHalqSmallTool(const ToolParameters* pToolParameters);

    static QString readParams(int toolFamily, bool bAlternateName, bool bHighTorque);
    static QString getSToolType(int toolType);
    static QString getSMotorType(int motorType);
    static QString getDefaultModel(int toolKind);
    // Case-insensitive: "miv", "tors", "duns" or "kasp".
    static bool hasListedModelPrefix(const QString& model);
    static QVariant getDefaultValue(int code);
    // Narrows the tool-type names to the families that fit a kind of unit; bSpare is not read.
    static void getToolListFiltered(QStringList& list, bool bVariantFilter, bool bAVariants, bool bNemOnly,
                                    bool bStrict, bool bPalixTu, bool bSpare, bool bVardoCableTu);

    // The text of a file of the folder "toolparam" (else "toolcustom") of the
    // application folder, or "error" (logged, and an error box) when it cannot be read.
    static QString readToolParametersFromLocalFile(const QString& sToolName);
    static QString defaultMultiKVR7CabledToolParameters();
    static QString defaultToolParameters(int code, int kind, int variant);
    static bool loadToolParameters(const SpindleParamReadingReplyData& reply,
                                   ToolParameters* pToolParameters);
    // A new object the caller owns, or null for an empty map.
    static ToolParameters* mergeToolParameters(const QMap<int, ToolParameters*>& parameters);
    static ToolParameters* mergeToolParameters(const QMap<int, ToolParameters>& parameters);

    static QList<int> parseNumberList(const QString& text);
    static QString formatNumberList(const QList<int>& numbers);
    // 0-based spindle list to 1-based, entry by entry.
    static QString convertEnabledSpindle(const QString& sEnabledSpindle);
    static QString shiftNumberList(const QString& text, int offset);
    static QString convertSelectedNumbers(const QString& text, const QList<int>& numbers);
    static bool isNumberListDifferent(const QString& text, const QList<int>& numbers);

private:
    static QString defaultParameterFile(int toolKind);
};
