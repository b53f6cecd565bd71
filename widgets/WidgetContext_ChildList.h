#pragma once

#include <QList>
#include <QObject>

// The combo boxes of one class T under an owner widget, each with a holder C of its
// state; the n-th holder belongs to the n-th box. The boxes are not owned.
template <typename T, typename C> class WidgetContext_ChildList
{
public:
    // Forgets what an earlier call gathered, then finds every T under the owner (at any
    // depth, the owner itself excluded) and saves the state of each. False only without
    // an owner.
    bool collect(QObject* owner, bool bWithItems)
    {
        widgets.clear();
        contexts.clear();
        if (!owner)
        {
            return false;
        }
        widgets = owner->findChildren<T*>(QString(), Qt::FindChildrenRecursively);
        for (T* widget : widgets)
        {
            contexts.append(C());
            contexts.last().setWidget(widget, bWithItems);
        }
        return true;
    }

    QList<T*> widgets;
    QList<C> contexts;
};
