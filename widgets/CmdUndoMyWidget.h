#pragma once

#include "CmdUndoBase.h"

#include <QCoreApplication>
#include <QString>

class QWidget;
class myLineEdit;
class myComboBox;
class mySpinBox;
class myCheckBox;
class mySlider;
class myRadioButton;

// A command bound to one widget by its object name and its parent's object name, so it
// stays valid when the page is rebuilt. Undo finds the widget again, brings its tab
// pages to the front and puts the old value back without recording a new command;
// redo puts the new value back.
class CmdUndoMyWidget : public CmdUndoBase
{
public:
    CmdUndoMyWidget(QWidget* widget, QUndoCommand* parent);

    void undo() override;
    void redo() override;

    const QString& widgetName() const { return m_sWidgetName; }
    const QString& parentName() const { return m_sParentName; }

protected:
    // A copy bound to the same names.
    CmdUndoMyWidget(const QString& sWidgetName, const QString& sParentName);
    // The first widget of the application with both names, or null (logged).
    QWidget* findWidget() const;
    // Shows the value in the widget found; widget commands know their value type.
    virtual void applyValue(QWidget*, bool /*bOld*/) {}

private:
    QString m_sWidgetName;
    QString m_sParentName;
    bool m_bFirstRedo = true;
};

class CmdMyLineEdit : public CmdUndoMyWidget
{
    Q_DECLARE_TR_FUNCTIONS(CmdMyLineEdit)
public:
    CmdMyLineEdit(myLineEdit* widget, QUndoCommand* parent);
    void setValues(const QString& oldText, const QString& newText);
    CmdMyLineEdit* clone() const override;

    const QString& oldText() const { return m_sOld; }
    const QString& newText() const { return m_sNew; }

protected:
    void applyValue(QWidget* widget, bool bOld) override;

private:
    CmdMyLineEdit(const QString& sWidgetName, const QString& sParentName, bool bSecret);
    QString m_sOld;
    QString m_sNew;
    bool m_bSecret;
};

class CmdComboBox : public CmdUndoMyWidget
{
    Q_DECLARE_TR_FUNCTIONS(CmdComboBox)
public:
    CmdComboBox(myComboBox* widget, QUndoCommand* parent);
    void setValues(int oldIndex, int newIndex);
    CmdComboBox* clone() const override;
    int oldIndex() const { return m_iOld; }
    int newIndex() const { return m_iNew; }

protected:
    void applyValue(QWidget* widget, bool bOld) override;

private:
    using CmdUndoMyWidget::CmdUndoMyWidget;
    int m_iOld = -1;
    int m_iNew = -1;
};

// Commands of the integer and boolean value widgets; T is the value type.
template <typename W, typename T> class CmdMyValue : public CmdUndoMyWidget
{
public:
    CmdMyValue(W* widget, QUndoCommand* parent, const char* textKey);
    void setValues(T oldValue, T newValue);
    T oldValue() const { return m_old; }
    T newValue() const { return m_new; }

protected:
    CmdMyValue(const CmdMyValue& other);
    void applyValue(QWidget* widget, bool bOld) override;

private:
    const char* m_pTextKey;
    T m_old{};
    T m_new{};
};

class CmdMySpinBox : public CmdMyValue<mySpinBox, int>
{
public:
    CmdMySpinBox* clone() const override { return new CmdMySpinBox(*this); }
    CmdMySpinBox(mySpinBox* widget, QUndoCommand* parent);
};

class CmdCheckButton : public CmdMyValue<myCheckBox, bool>
{
public:
    CmdCheckButton* clone() const override { return new CmdCheckButton(*this); }
    CmdCheckButton(myCheckBox* widget, QUndoCommand* parent);
};

class CmdMySlider : public CmdMyValue<mySlider, int>
{
public:
    CmdMySlider* clone() const override { return new CmdMySlider(*this); }
    CmdMySlider(mySlider* widget, QUndoCommand* parent);
};

class CmdMyRadioButton : public CmdMyValue<myRadioButton, bool>
{
public:
    CmdMyRadioButton* clone() const override { return new CmdMyRadioButton(*this); }
    CmdMyRadioButton(myRadioButton* widget, QUndoCommand* parent);
};
