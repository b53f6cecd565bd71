#include "CmdUndoMyWidget.h"

#include "myComboBox.h"
#include "myLineEdit.h"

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

void CmdMyLineEdit::setValues(const QString& oldText, const QString& newText)
{
    m_sOld = oldText;
    m_sNew = newText;
    const QString hidden = QStringLiteral("***");
    setText(tr("Line edit[%1] %2 > %3")
                .arg(widgetName(), m_bSecret ? hidden : oldText, m_bSecret ? hidden : newText));
}

void CmdMyLineEdit::applyValue(QWidget* widget, bool bOld)
{
    if (auto* edit = qobject_cast<myLineEdit*>(widget))
    {
        edit->setNewValue(bOld ? m_sOld : m_sNew);
        edit->initOldValue();
    }
}

CmdComboBox::CmdComboBox(myComboBox* widget, QUndoCommand* parent) : CmdUndoMyWidget(widget, parent) {}

void CmdComboBox::setValues(int oldIndex, int newIndex)
{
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
