/*
 * Shows time-stamped notes in a read-only text area with a Clear button. The form class builds the
 * widgets and their texts, and the view fills the text area through a cursor at the end of its
 * document. Notes come in through displayInfoLog and stay until clearInfo; retranslate renews the
 * fixed texts and leaves the notes as they are.
 */
#include "LogAreaView.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QTextCursor>

namespace Ui
{
// The form of the log area.
class LogAreaView
{
public:
    QGridLayout* gridLayout_5 = nullptr;
    QFrame* frame = nullptr;
    QGridLayout* gridLayout = nullptr;
    QTextBrowser* tBrwInfo = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QPushButton* pBtnClearInfoLog = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
        {
            form->setObjectName(QStringLiteral("LogAreaView"));
        }
        form->resize(571, 166);
        QSizePolicy formPolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        formPolicy.setHeightForWidth(form->sizePolicy().hasHeightForWidth());
        form->setSizePolicy(formPolicy);
        form->setMinimumSize(QSize(0, 0));

        gridLayout_5 = tightGrid(form, QStringLiteral("gridLayout_5"));

        frame = new QFrame(form);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);

        gridLayout = tightGrid(frame, QStringLiteral("gridLayout"));

        tBrwInfo = new QTextBrowser(frame);
        tBrwInfo->setObjectName(QStringLiteral("tBrwInfo"));
        tBrwInfo->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
        tBrwInfo->setStyleSheet(QStringLiteral("background: white;"));
        // The text spans both columns; below it the spacer fills the first one and so pushes Clear
        // to the right edge.
        gridLayout->addWidget(tBrwInfo, 0, 0, 1, 2);

        horizontalSpacer = new QSpacerItem(652, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        gridLayout->addItem(horizontalSpacer, 1, 0, 1, 1);

        pBtnClearInfoLog = new QPushButton(frame);
        pBtnClearInfoLog->setObjectName(QStringLiteral("pBtnClearInfoLog"));
        gridLayout->addWidget(pBtnClearInfoLog, 1, 1, 1, 1);

        gridLayout_5->addWidget(frame, 0, 0, 1, 1);

        // Sets texts on the button, so it has to follow the creation of the widgets.
        retranslateUi(form);
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("LogAreaView", "Form"));
        pBtnClearInfoLog->setText(QCoreApplication::translate("LogAreaView", "DCT_MOT_CLEAR"));
        pBtnClearInfoLog->setProperty("pBtnType", QCoreApplication::translate("LogAreaView", "DialogButton"));
    }

private:
    // A grid without spacing or margins.
    static QGridLayout* tightGrid(QWidget* owner, const QString& name)
    {
        // Given its owner, the layout installs itself on that widget, which then deletes it.
        QGridLayout* grid = new QGridLayout(owner);
        grid->setObjectName(name);
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
        return grid;
    }
};
} // namespace Ui

LogAreaView::LogAreaView(QWidget* parent) : QWidget(parent), ui(new Ui::LogAreaView)
{
    qDebug() << "LogAreaView::LogAreaView()";
    ui->setupUi(this);
    connect(ui->pBtnClearInfoLog, &QPushButton::clicked, this, &LogAreaView::clearInfo);
}

LogAreaView::~LogAreaView()
{
    // Frees the form's pointers alone; the widgets are children of this view and go with it.
    delete ui;
}

void LogAreaView::displayInfoLog(QString info)
{
    qDebug().noquote() << "LogAreaView::displayInfoLog() :" << info;
    // The month name follows the system's locale, not the language chosen in the application.
    const QString stamp =
        QLocale::system().toString(QDateTime::currentDateTime(), QStringLiteral("dd MMMM yyyy - hh:mm:ss"));
    const QString line = stamp + QStringLiteral(" : ") + info;
    QScrollBar* bar = ui->tBrwInfo->verticalScrollBar();
    // Read before the insertion, which raises the maximum: afterwards a view that was at the end
    // would look scrolled back.
    const bool atBottom = bar->value() >= bar->maximum();

    // Inserted as plain text: a note that holds "<" or "&" is shown as it is, never read
    // as markup.
    QTextCursor cursor(ui->tBrwInfo->document());
    cursor.movePosition(QTextCursor::End);
    if (!ui->tBrwInfo->document()->isEmpty())
    {
        // The previous note left an empty paragraph at the end. This one starts after it, which
        // makes the blank line; an empty document gets no leading gap.
        cursor.insertBlock();
    }
    cursor.insertText(line);
    // An empty paragraph after each note keeps a blank line between notes.
    cursor.insertBlock();
    // Follow the newest note unless the user has scrolled back.
    if (atBottom)
    {
        bar->setValue(bar->maximum());
    }
}

void LogAreaView::clearInfo()
{
    qDebug() << "LogAreaView::on_pBtnClearInfoLog_clicked()";
    ui->tBrwInfo->clear();
}

void LogAreaView::retranslate()
{
    qDebug() << "LogAreaView::retranslate()";
    ui->retranslateUi(this);
}
