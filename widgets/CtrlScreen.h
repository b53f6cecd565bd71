#pragma once

#include <QObject>
#include <QString>

// Texts of the controller screens. Static and stateless; GUI thread only.
class CtrlScreen : public QObject
{
    Q_OBJECT
public:
    // " (+5 %)": the deviation as a percentage of the reference (the second one when
    // referenceKind is 2), shown only in display mode 2.
    static QString getDeltaValue(int displayMode, int referenceKind, double firstReference,
                                 double secondReference, double delta);
};
