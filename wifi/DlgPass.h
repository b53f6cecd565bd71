#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class Ui_DlgPass
{
public:
    QGridLayout* gridLayout;
    QLabel* lblInstruction;
    QLabel* lblPassPhrase;
    QLineEdit* lEdtPassPhrase;
    QCheckBox* chBxShowCharacters;
    QPushButton* pBtnOk;
    QPushButton* pBtnCancel;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Asks for a pass phrase, masked unless the user shows the characters. The text stays
// in the dialog's field only; the dialog keeps no copy.
class DlgPass : public QDialog
{
    Q_OBJECT

public:
    DlgPass(const QString& title, const QString& instructions, bool bDisplay, QWidget* parent = nullptr);
    ~DlgPass() override;

    QString getPassPhrase() const;
    // Empty both when cancelled and when accepted empty.
    static QString getPassPhraseFromUser(const QString& title, const QString& instructions, bool bDisplay);

public slots:
    void onDisplayPassword(bool bDisplay);

private:
    Ui_DlgPass* ui;
};
