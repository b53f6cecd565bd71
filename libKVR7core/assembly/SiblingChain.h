#pragma once

#include <list>

// The parts that the three model trees (operations, start conditions, post
// conditions) share: a group keeps its children in an owned list and, in the
// same order, in a sibling chain (first and last child of the group, next and
// previous of each child). Links says how a node kind names its two links.
namespace siblingchain
{

template <class Links, class Node> void append(Node*& first, Node*& last, Node* child)
{
    Links::setNext(child, nullptr);
    Links::setPrevious(child, last);
    if (last)
        Links::setNext(last, child);
    else
        first = child;
    last = child;
}

// The child's neighbours are joined; the group's ends follow.
template <class Links, class Node> void unlink(Node*& first, Node*& last, Node* child)
{
    Node* const previous = Links::previous(child);
    Node* const next = Links::next(child);
    if (previous)
        Links::setNext(previous, next);
    if (next)
        Links::setPrevious(next, previous);
    if (first == child)
        first = next;
    if (last == child)
        last = previous;
    Links::setNext(child, nullptr);
    Links::setPrevious(child, nullptr);
}

// The chain made again from the list.
template <class Links, class Node> void rebuild(const std::list<Node*>& list, Node*& first, Node*& last)
{
    Node* previous = nullptr;
    first = nullptr;
    for (Node* child : list)
    {
        Links::setPrevious(child, previous);
        Links::setNext(child, nullptr);
        if (previous)
            Links::setNext(previous, child);
        else
            first = child;
        previous = child;
    }
    last = previous;
}

// Puts the child right after the given one (first with null, last when the
// given one is not listed).
template <class Node> void insertAfter(std::list<Node*>& list, Node* after, Node* child)
{
    auto position = list.begin();
    while (position != list.end() && *position != after)
        ++position;
    if (!after)
        list.push_front(child);
    else if (position == list.end())
        list.push_back(child);
    else
        list.insert(std::next(position), child);
}

// The copy of a group without redundant nesting: a one-child group gives its
// child's copy; a group inside one of its own kind hands its children's
// flattened copies to the target and gives null; otherwise a new group of its
// kind (makeNew) takes its children's flattened copies.
template <class Node, class Group, class MakeNew, class Add>
Node* cloneFlattened(const std::list<Node*>& children, bool insideSameKind, Group* target, MakeNew makeNew,
                     Add add)
{
    if (children.size() == 1)
        return children.front()->clone();
    if (insideSameKind)
    {
        for (const Node* child : children)
        {
            Node* copy = child->cloneFlattened(target);
            if (copy && target)
                add(target, copy);
            else
                delete copy;
        }
        return nullptr;
    }
    Group* flat = makeNew();
    for (const Node* child : children)
        if (Node* copy = child->cloneFlattened(flat))
            add(flat, copy);
    return flat;
}

} // namespace siblingchain
