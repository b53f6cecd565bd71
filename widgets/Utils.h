#pragma once

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class CheckMsg;
class ControllerCharacteristics;
class PsetList;
class QAbstractButton;
class QComboBox;
class QMainWindow;
class QTableWidget;
class QTableWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Which torque sensor of a tool a text names.
enum Enum_SensorId : int
{
    SENSOR_ID_EMBEDDED = 1,
    SENSOR_ID_ADDITIONAL = 2
};

// Static helpers shared by the screens: display texts, colours, icon paths,
// languages, version texts, outside programs, window geometry and small list
// helpers. No state; the QObject base gives the texts the context "Utils".
// GUI thread only.
class Utils : public QObject
{
    Q_OBJECT
public:
    // Value texts.
    static QString getSFineValue(double value);
    static QString getSCoarseValue(double value);
    static QString getSPulseUnit(int count);
    // Kinds: 0 torque, 1 angle, 2 speed, 3 fine, 4 coarse, 5/6/7 three/four/no decimals.
    static QString getSValueByKind(double value, int kind);
    static QString getSValueByKind(double value, int kind, int extra);

    // Colours and style sheets.
    static QString getSStatusColor(int state);
    static QString getSStateColor(int state);
    static QColor getStateColor(int state);
    static QColor getResultColor(int result);
    static QString getSStateStyleSheet(int state);
    static void setItemStateColor(QTableWidgetItem* item, int state);
    static void setItemGreyWhenEmpty(QTableWidgetItem* item);
    static void setTreeItemBackground(QTreeWidget* tree, QTreeWidgetItem* item, QBrush brush);
    static void setAlarmStyleSheet(QWidget* widget, int level);

    // Translated code texts.
    static QString getSUserInfoType(int type);
    static QString getSResultStatus(int status);
    static QString getSSecondSensor(Enum_SensorId sensor);
    static QString getSStrategyType(int strategy);
    static QString getSIdentifierSource(int source);
    static QString getSRequestError(int error);
    static QString getSStopSource(int source);
    static QString getSSystemType(int systemType);
    // index: the first entry of a group of three; the system type picks the entry.
    static QString getSModuleMessage(int index, int systemType);
    static QString getSCalibrationStatus(int status, int current, int total);

    // Resource paths of icons; the "ForStation" twins use the station screens' set.
    static QString getOkIcon(int ok);
    static QString getOkIconForStation(int ok);
    static QString getOkIconByState(int state);
    static QString getStepIcon(int ok);
    static QString getSpindleIcon(int ok, unsigned kind);
    static QString getToolIconForStation(int unused);
    static QString getResultTypeIcon(unsigned tTypeResults, int ok);
    static QString getResultTypeIconForStation(unsigned tTypeResults, int ok);

    // Languages. Codes are compared exactly.
    static bool getLanguageFromCode(const QString& code, QString& name, unsigned& number);
    // The same lookup under the name the shell uses.
    static bool getLanguageName(const QString& code, QString& name, unsigned& number);
    static bool getLanguageInfo(const QString& code, QString& name, unsigned& number, QString& flagIcon);
    static bool getSLanguageName(QString& name, unsigned number);

    // Widget helpers.
    static void fillTighteningUnitItems(QComboBox* cbx, const QList<int>& numbers);
    static void fillTighteningUnitItemsForStation(QComboBox* cbx, const QList<int>& numbers);
    static void addComboItem(QComboBox* cbx, bool add, bool enabled, const QString& text, int data);
    static void insertComboItem(QComboBox* cbx, bool add, bool enabled, int index, const QString& text,
                                int data);
    static void fillExternalAPBitItems(QComboBox* pCbx);
    static void initTableColumns(QTableWidget* table, int count);
    static void clearTable(QTableWidget* table);
    static void setElidedButtonText(QAbstractButton* button, const QString& text);
    static QString chooseText(int a, const QString& first, const QString& second, int b);
    static QList<QChar> getPrintableCharCodes(bool withLatin1);

    // Version texts: dotted decimal fields, maybe followed by "-rc...".
    // -1: first newer; 1: second newer; 0: equal. Missing fields count as 0.
    static int compareVersion(QString first, QString second);
    static void removeRcSuffix(QString& version);
    static QString keepVersionDigits(QString text);
    // The same cut under the name the tool database uses.
    static QString cutVersionText(const QString& text);
    static QString normalizeVersion(const QString& text);
    // 8: first greater or not four numbers; 9: second greater or not four numbers; 10: equal.
    static int compareSoftwareVersion(const QString& sSoftwareVersion1, const QString& sSoftwareVersion2);
    static int compareVersionIgnoringLetter(QString& first, QString& second);
    // compareVersion(own software version, version); 0 for an undefined own version ("X.X.X.X") or a
    // development build of the own version.
    static int compareWithSoftwareVersion(const QString& version);

    // Outside programs, started with an argument list (never through a shell).
    // Ends every process of that exact name and waits for the command.
    static void killProcess(const QString& imageName);
    static void startWatchDogProcess(const QString& sExePath, const QString& sServiceName,
                                     unsigned uiThreshold);

    // Windows and screens. Geometry lives in the application's default QSettings
    // store, group = object name + suffix.
    static void saveMainWindowGeometry(QMainWindow* window, const QString& suffix);
    static void restoreMainWindowGeometry(QMainWindow* window, const QString& suffix);
    static void saveWidgetGeometry(QWidget* widget, const QString& suffix);
    static void restoreWidgetGeometry(QWidget* widget, const QString& suffix);
    static void showDebugInformation(const QString& text);
    static void returnToCtrlView();
    static void returnToHomePageStation();
    static QMainWindow* getMainWindow();
    // Mode 0 all, 1 push buttons, 2 check boxes, 3 editable line edits, 4 trees.
    static void clearScreenWidgets(QWidget* widget, unsigned mode);

    // Text, number and list helpers.
    static QString getComPortName(QString portName);
    static bool isIdentifier(const QString& text);
    static QList<unsigned int> parseCharCodes(const QString& text);
    static QString joinCharCodes(const QList<unsigned int>& codes);
    static int getFirstFreeValue(int from, int to, const QList<int>& used);
    // The first port from start (-1: the list's first entry) that the list does not hold;
    // after 65535 the walk goes on at 1025. -1 when the list is full, empty with start -1,
    // or holds every port of the walk, and for a start above 65535.
    static int getAvailablePortInList(const QList<int>& used, int start);
    static void sortUnique(QList<int>& list);
    static void toIntList(const QStringList& texts, QList<int>& numbers);
    static bool shareProportionally(int total, int& first, int& second);

    // Readers of the tightening model.
    // The range of a parameter that failed its check, in display units; unitKind
    // tells which quantity it is (12: left as it was).
    static QPair<double, double> setMinMaxValue(const CheckMsg& msg, int eCycleParameter, double toolMaxSpeed,
                                                int torqueUnit, int speedUnit, int& unitKind);
    // Limits of the controller characteristics service; the default when it is
    // unset (-1) or when there is no service.
    static int getNbMaxAAForCabledTU();
    static int getNbMaxAAForBTTU();
    static int getNbMaxAAForOvikTU();
    static int getNbMaxAPForOvikTU();
    static int getNbMaxPsetForOvikTU();
    static int getNbMaxAPForCabledTU() { return 10; }
    static int getNbMaxAPForBTTU() { return 0; }
    static ControllerCharacteristics* getControllerCharacteristics();
    // Loads the service's merged characteristics from a characteristics text.
    static bool updateControllerCharacteristics(const QString& markup);
    // Gives a cabled tightening unit of type 1 or 10 the cabled-tool part it lacks;
    // changed is only ever set to true.
    static void updateCurveEnabledInTighteningUnit(QString& tuMarkup, bool& changed);
    // PSet number -> description; a later entry of a number wins.
    static QHash<int, QString> getPsetDescriptions(const PsetList& list);

    // Object name of the removable accessory's backup message, kept open by the
    // return-to-home operations.
    static const char* const BACKUP_MESSAGE_DIALOG;
    // Folder of the station screens' icon set.
    static const char* const STATION_ICON_FOLDER;
};
