#pragma once

#include <span>
#include <vector>

#include "organise/sortkeys.h"
#include "palette/coloritem.h"

namespace varnel {

// A new order of a page's items: the item at place i afterwards is the one that stood at
// order[i] before. TPalettePage::ApplyOrder applies it; its inverse brings the old order back.
using TItemOrder = std::vector<int>;

// The order that sorts the items by a key, ascending; items whose keys are equal keep their
// order.
TItemOrder SortOrder(std::span<const TColorItem> items, TSortKey key);
// The order that first applies `first`, then `then` (an order of the result of `first`).
TItemOrder ComposeOrders(std::span<const int> first, std::span<const int> then);
// Last item first.
TItemOrder ReversedOrder(int count);
// The selected items moved, in their order, to stand before the item at `dropIndex` as it
// is now (Count(): at the end); the others keep theirs.
TItemOrder MoveSelectedOrder(std::span<const TColorItem> items, int dropIndex);
// The order that undoes `order`.
TItemOrder InverseOrder(std::span<const int> order);
// Whether `order` names each of 0..count-1 exactly once.
bool IsOrderOf(std::span<const int> order, int count);
// Whether applying `order` would leave every item where it is.
bool IsIdentityOrder(std::span<const int> order);

}  // namespace varnel
