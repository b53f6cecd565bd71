#pragma once

#include "myComboBox.h"

#include <QComboBox>
#include <QIcon>
#include <QString>
#include <QVariant>
#include <QVector>

// Holds the state of one combo box (not owned) so that it can be put back, e.g. across
// a retranslation of a form. The box must outlive any restore.
template <typename T> class WidgetContext_BaseChild
{
public:
    // Hook run when a widget is bound; nothing to do for combo boxes.
    virtual void onWidgetChanged() {}
    virtual void reset() {}
    virtual bool save(bool) { return false; }
    virtual bool restore(bool) { return false; }
    virtual ~WidgetContext_BaseChild() = 0;

    // Binds the holder to a box and saves its state at once.
    void setWidget(T* widget, bool bWithItems)
    {
        reset();
        m_widget = nullptr;
        onWidgetChanged();
        if (widget)
        {
            m_widget = widget;
            save(bWithItems);
        }
    }
    T* widget() const { return m_widget; }

protected:
    T* m_widget = nullptr;
};

template <typename T> WidgetContext_BaseChild<T>::~WidgetContext_BaseChild() = default;

template <typename T> class WidgetContext_ComboBox_template : public WidgetContext_BaseChild<T>
{
public:
    void onWidgetChanged() override {}

    void reset() override
    {
        m_sEditText.clear();
        m_vTexts.resize(0);
        m_vIcons.resize(0);
        m_vData.resize(0);
    }

    bool save(bool bWithItems) override
    {
        T* box = this->m_widget;
        if (!box)
        {
            return false;
        }
        if (bWithItems)
        {
            for (int i = 0; i < box->count(); ++i)
            {
                m_vTexts.append(box->itemText(i));
                m_vIcons.append(box->itemIcon(i));
                m_vData.append(box->itemData(i, Qt::UserRole));
            }
        }
        if (box->isEditable())
        {
            m_sEditText = box->currentText();
        }
        m_iCurrentIndex = box->currentIndex();
        return true;
    }

    bool restore(bool bWithItems) override
    {
        T* box = this->m_widget;
        if (!box)
        {
            return false;
        }
        if (bWithItems)
        {
            box->clear();
            for (int i = 0; i < m_vTexts.size(); ++i)
            {
                box->addItem(m_vIcons.value(i), m_vTexts.at(i), m_vData.value(i));
            }
        }
        if (box->isEditable())
        {
            box->setEditText(m_sEditText);
        }
        box->setCurrentIndex(m_iCurrentIndex);
        return true;
    }

private:
    int m_iCurrentIndex = 0;
    QString m_sEditText;
    QVector<QString> m_vTexts;
    QVector<QIcon> m_vIcons;
    QVector<QVariant> m_vData;
};

class WidgetContext_myComboBox : public WidgetContext_ComboBox_template<myComboBox>
{
};

class WidgetContext_ComboBox : public WidgetContext_ComboBox_template<QComboBox>
{
};
