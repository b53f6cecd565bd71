/*
 * Builds and runs a small modal dialog with one text field for a pass phrase. Ui_DlgPass creates
 * the widgets and holds pointers to them; DlgPass fills in the texts, switches the field's echo
 * mode with the check box and hands out the text after OK.
 */
#include "DlgPass.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

void Ui_DlgPass::setupUi(QDialog* dialog)
{
    dialog->resize(411, 137);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName("gridLayout");
    lblInstruction = new QLabel(dialog);
    lblInstruction->setObjectName("lblInstruction");
    gridLayout->addWidget(lblInstruction, 0, 0, 1, 2);
    lblPassPhrase = new QLabel(dialog);
    lblPassPhrase->setObjectName("lblPassPhrase");
    gridLayout->addWidget(lblPassPhrase, 2, 0);
    lEdtPassPhrase = new QLineEdit(dialog);
    lEdtPassPhrase->setObjectName("lEdtPassPhrase");
    gridLayout->addWidget(lEdtPassPhrase, 2, 1);
    chBxShowCharacters = new QCheckBox(dialog);
    chBxShowCharacters->setObjectName("chBxShowCharacters");
    gridLayout->addWidget(chBxShowCharacters, 3, 1);
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    // -1 keeps the style's own margin; only the right one is set, to 0.
    horizontalLayout->setContentsMargins(-1, -1, 0, -1);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pBtnOk = new QPushButton(dialog);
    pBtnOk->setObjectName("pBtnOk");
    horizontalLayout->addWidget(pBtnOk);
    pBtnCancel = new QPushButton(dialog);
    pBtnCancel->setObjectName("pBtnCancel");
    horizontalLayout->addWidget(pBtnCancel);
    gridLayout->addLayout(horizontalLayout, 5, 0, 1, 2);
    // Comes last because it writes into the widgets created above.
    retranslateUi(dialog);
}

// The fixed title and instruction are placeholders that the constructor overwrites; a later call
// would bring them back.
void Ui_DlgPass::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle("Dialog");
    lblInstruction->setText("instructions");
    lblPassPhrase->setText(QCoreApplication::translate("DlgPass", "DCT_MOT_PASSPHRASE"));
    chBxShowCharacters->setText(QCoreApplication::translate("DlgPass", "DCT_MOT_SHOW_CHARACTERS"));
    pBtnOk->setText(QCoreApplication::translate("DlgPass", "DCT_MOT_OK"));
    pBtnCancel->setText(QCoreApplication::translate("DlgPass", "DCT_MOT_CANCEL"));
}

DlgPass::DlgPass(const QString& title, const QString& instructions, bool bDisplay, QWidget* parent)
    : QDialog(parent), ui(new Ui_DlgPass)
{
    ui->setupUi(this);
    setWindowTitle(title);
    ui->lblInstruction->setText(instructions);
    ui->chBxShowCharacters->setChecked(bDisplay);
    // setChecked() does not emit clicked(), so the echo mode is set here as well to match the box.
    ui->lEdtPassPhrase->setEchoMode(bDisplay ? QLineEdit::Normal : QLineEdit::Password);
    connect(ui->chBxShowCharacters, SIGNAL(clicked(bool)), this, SLOT(onDisplayPassword(bool)));
    connect(ui->pBtnOk, SIGNAL(clicked()), this, SLOT(accept()));
    connect(ui->pBtnCancel, SIGNAL(clicked()), this, SLOT(reject()));
}

DlgPass::~DlgPass()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

void DlgPass::onDisplayPassword(bool bDisplay)
{
    ui->lEdtPassPhrase->setEchoMode(bDisplay ? QLineEdit::Normal : QLineEdit::Password);
}

QString DlgPass::getPassPhrase() const
{
    return ui->lEdtPassPhrase->text();
}

QString DlgPass::getPassPhraseFromUser(const QString& title, const QString& instructions, bool bDisplay)
{
    DlgPass dialog(title, instructions, bDisplay, nullptr);
    // exec() blocks in its own event loop until the dialog is closed, and the text is read while
    // the dialog still exists. Closing the window counts as a cancel.
    return dialog.exec() == QDialog::Accepted ? dialog.getPassPhrase() : QString();
}
