#pragma once

#include <QString>
#include <QWidget>

namespace Ui
{
class LogAreaView;
}

// The log dock's text area: notes from the main window and its pages, each stamped
// with the time it arrived, kept until Clear. Lives on the GUI thread; other threads
// reach it through queued signals.
class LogAreaView : public QWidget
{
    Q_OBJECT

public:
    explicit LogAreaView(QWidget* parent = nullptr);
    ~LogAreaView() override;
    LogAreaView(const LogAreaView&) = delete;
    LogAreaView& operator=(const LogAreaView&) = delete;

    void retranslate();

public slots:
    void displayInfoLog(QString info);

private slots:
    void clearInfo();

private:
    Ui::LogAreaView* ui;
};
