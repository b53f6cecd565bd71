/*
 * Undo commands for single input widgets, each holding an old and a new value. A command keeps the
 * widget's object name and its parent's instead of a pointer, and looks the widget up at each undo
 * or later redo, so it still works after the widget was destroyed and built again. The base class
 * finds the widget and the subclasses put the value in through applyValue. setValues must be
 * called after construction, as it also builds the text shown for the command.
 */
#include "CmdUndoMyWidget.h"

#include "myCheckBox.h"
#include "myComboBox.h"
#include "myLineEdit.h"
#include "myRadioButton.h"
#include "mySlider.h"
#include "mySpinBox.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <QtDebug>

namespace
{
QString parentNameOf(const QWidget* widget)
{
    return (widget && widget->parent()) ? widget->parent()->objectName() : QString();
}

// Makes current every tab page that holds the widget.
void bringTabsToFront(QWidget* widget)
{
    // A QTabWidget keeps its pages in an inner QStackedWidget, so a page is recognised by that
    // pair of ancestors. The walk goes on to the top, which also opens the outer tabs when tabs
    // are nested. A stack outside a tab widget is left as it is.
    for (QWidget* w = widget; w; w = w->parentWidget())
    {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (stack && qobject_cast<QTabWidget*>(stack->parentWidget()))
        {
            static_cast<QTabWidget*>(stack->parentWidget())->setCurrentWidget(w);
        }
    }
}
} // namespace

CmdUndoMyWidget::CmdUndoMyWidget(QWidget* widget, QUndoCommand* parent)
    : CmdUndoBase(parent), m_sWidgetName(widget ? widget->objectName() : QString()),
      m_sParentName(parentNameOf(widget))
{
}

CmdUndoMyWidget::CmdUndoMyWidget(const QString& sWidgetName, const QString& sParentName)
    : CmdUndoBase(nullptr), m_sWidgetName(sWidgetName), m_sParentName(sParentName)
{
}

// The first match wins, so the pair of widget name and parent name has to be unique in the
// application. A miss is logged, and undo or redo then changes nothing.
QWidget* CmdUndoMyWidget::findWidget() const
{
    const QWidgetList all = QApplication::allWidgets();
    for (QWidget* w : all)
    {
        if (w->objectName() == m_sWidgetName && parentNameOf(w) == m_sParentName)
        {
            return w;
        }
    }
    qCritical().noquote() << "Unable to find widget : " + m_sWidgetName + " parent : " + m_sParentName;
    return nullptr;
}

void CmdUndoMyWidget::undo()
{
    QWidget* widget = findWidget();
    if (widget)
    {
        bringTabsToFront(widget);
        applyValue(widget, true);
    }
}

void CmdUndoMyWidget::redo()
{
    // The first redo comes with the push, when the widget already shows the new value.
    if (m_bFirstRedo)
    {
        // QUndoStack::push calls redo at once; applying the value there would set it a second
        // time.
        m_bFirstRedo = false;
        return;
    }
    QWidget* widget = findWidget();
    if (widget)
    {
        applyValue(widget, false);
    }
}

CmdMyLineEdit::CmdMyLineEdit(myLineEdit* widget, QUndoCommand* parent)
    : CmdUndoMyWidget(widget, parent), m_bSecret(widget && widget->isSecret())
{
}

CmdMyLineEdit::CmdMyLineEdit(const QString& sWidgetName, const QString& sParentName, bool bSecret)
    : CmdUndoMyWidget(sWidgetName, sParentName), m_bSecret(bSecret)
{
}

CmdMyLineEdit* CmdMyLineEdit::clone() const
{
    // The copy gets names, secret flag and values but no parent command, so the caller owns it.
    auto* copy = new CmdMyLineEdit(widgetName(), parentName(), m_bSecret);
    copy->setValues(m_sOld, m_sNew);
    return copy;
}

void CmdMyLineEdit::setValues(const QString& oldText, const QString& newText)
{
    m_sOld = oldText;
    m_sNew = newText;
    const QString hidden = QStringLiteral("***");
    // Only the visible text is masked; the members keep the real values, which undo needs. All
    // texts go into one arg call, so a "%1" typed by the user is not taken for a placeholder.
    setText(tr("Line edit[%1] %2 > %3")
                .arg(widgetName(), m_bSecret ? hidden : oldText, m_bSecret ? hidden : newText));
}

void CmdMyLineEdit::applyValue(QWidget* widget, bool bOld)
{
    // A widget of another class that happens to bear the same names is left untouched.
    if (auto* edit = qobject_cast<myLineEdit*>(widget))
    {
        edit->setNewValue(bOld ? m_sOld : m_sNew);
        edit->initOldValue();
    }
}

CmdComboBox::CmdComboBox(myComboBox* widget, QUndoCommand* parent) : CmdUndoMyWidget(widget, parent) {}

CmdComboBox* CmdComboBox::clone() const
{
    auto* copy = new CmdComboBox(widgetName(), parentName());
    copy->setValues(m_iOld, m_iNew);
    return copy;
}

void CmdComboBox::setValues(int oldIndex, int newIndex)
{
    // Indexes are stored, not item texts, so undo picks the right item only while the box keeps
    // its items in the same order.
    m_iOld = oldIndex;
    m_iNew = newIndex;
    setText(tr("ComboBox[%1] %2 > %3").arg(widgetName()).arg(oldIndex).arg(newIndex));
}

void CmdComboBox::applyValue(QWidget* widget, bool bOld)
{
    if (auto* box = qobject_cast<myComboBox*>(widget))
    {
        box->setCurrentIndex(bOld ? m_iOld : m_iNew);
        box->initOldValue();
    }
}

template <typename W, typename T>
CmdMyValue<W, T>::CmdMyValue(W* widget, QUndoCommand* parent, const char* textKey)
    : CmdUndoMyWidget(widget, parent), m_pTextKey(textKey)
{
}

// QUndoCommand cannot be copied, so the base is built anew from the names, without a parent, and
// setValues makes the text again.
template <typename W, typename T>
CmdMyValue<W, T>::CmdMyValue(const CmdMyValue& other)
    : CmdUndoMyWidget(other.widgetName(), other.parentName()), m_pTextKey(other.m_pTextKey)
{
    setValues(other.m_old, other.m_new);
}

template <typename W, typename T> void CmdMyValue<W, T>::setValues(T oldValue, T newValue)
{
    m_old = oldValue;
    m_new = newValue;
    // The key is translated at run time; the QT_TRANSLATE_NOOP marks in the constructors below put
    // it in the same "QObject" context. Only the pointer is kept, so the key must be a literal or
    // live as long. A bool shows as 0 or 1, as in "CheckButton[name] 0 > 1".
    setText(QObject::tr(m_pTextKey)
                .arg(widgetName())
                .arg(static_cast<int>(oldValue))
                .arg(static_cast<int>(newValue)));
}

namespace
{
// These overloads hide how each widget class takes a value. They must stand above applyValue,
// because the template finds them where it is defined, and a new widget class needs its own
// overload here.
void showValue(mySpinBox* w, int v)
{
    w->restoreOldValue(v);
}
void showValue(mySlider* w, int v)
{
    w->restoreOldValue(v);
}
void showValue(myCheckBox* w, bool v)
{
    w->setChecked(v);
}
void showValue(myRadioButton* w, bool v)
{
    w->setChecked(v);
}
} // namespace

template <typename W, typename T> void CmdMyValue<W, T>::applyValue(QWidget* widget, bool bOld)
{
    if (auto* w = qobject_cast<W*>(widget))
    {
        showValue(w, bOld ? m_old : m_new);
        w->initOldValue();
    }
}

// The template bodies are visible only in this source file, so other sources can link just the
// pairs instantiated here. A new pair needs its own line after the definitions.
template class CmdMyValue<mySpinBox, int>;
template class CmdMyValue<myCheckBox, bool>;
template class CmdMyValue<mySlider, int>;
template class CmdMyValue<myRadioButton, bool>;

CmdMySpinBox::CmdMySpinBox(mySpinBox* widget, QUndoCommand* parent)
    : CmdMyValue(widget, parent, QT_TRANSLATE_NOOP("QObject", "SpinBox[%1] %2 > %3"))
{
}

CmdCheckButton::CmdCheckButton(myCheckBox* widget, QUndoCommand* parent)
    : CmdMyValue(widget, parent, QT_TRANSLATE_NOOP("QObject", "CheckButton[%1] %2 > %3"))
{
}

CmdMySlider::CmdMySlider(mySlider* widget, QUndoCommand* parent)
    : CmdMyValue(widget, parent, QT_TRANSLATE_NOOP("QObject", "Slider[%1] %2 > %3"))
{
}

CmdMyRadioButton::CmdMyRadioButton(myRadioButton* widget, QUndoCommand* parent)
    : CmdMyValue(widget, parent, QT_TRANSLATE_NOOP("QObject", "RadioButton[%1] %2 > %3"))
{
}
