/*
 * Rebuilds a list's rows and keeps its cells in step with the container's slots. The derived list
 * makes rows with MakeRow and records cell and slot in slotsOnInterface through Link; slot updates
 * then find their cell by that record. Removing the rows also empties the record and restarts the
 * row counter.
 */
#include "inventory/ui/UserInterface.h"

#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "engine/runtime/World.h"
#include "engine/ui/RectTransform.h"
#include "inventory/InventoryObject.h"
#include "inventory/InventorySlot.h"
#include "inventory/ui/ItemCell.h"

namespace Inventory {

bool UserInterface::IsShown(const InventorySlot& slot) { return slot.item.Id != kHiddenItemId; }

void UserInterface::UpdateSlots() {
    // The cells must exist before the slots are updated below: OnSlotUpdate silently drops an
    // update whose slot has no linked cell.
    CreateSlots();
    if (inventory != nullptr) {
        const InterfaceType type = inventory->type;
        for (InventorySlot& slot : inventory->GetSlots()) {
            if (!IsShown(slot)) continue;
            slot.parent = this;
            slot.onAfterUpdated = [self = engine::Ref<UserInterface>(this)](InventorySlot& updated, InterfaceType kind) {
                if (self) self->OnSlotUpdate(updated, kind);
            };
            slot.UpdateSlot(slot.item, type == InterfaceType::Store ? slot.price : slot.amount, type);
        }
    }
    AfterUpdatingSlots();
}

void UserInterface::OnSlotUpdate(InventorySlot& slot, InterfaceType type) {
    ItemCell* cell = CellOf(slot);
    if (!cell) return;
    if (slot.item.Id >= 0) {
        cell->SetView(slot, type);
        return;
    }
    // The link in slotsOnInterface still names the real slot, so a later update that brings an
    // item finds this cell again.
    emptySlot_ = InventorySlot();
    emptySlot_.parent = this;
    cell->SetView(emptySlot_, type);
}

ItemCell* UserInterface::CellOf(const InventorySlot& slot) const {
    for (const auto& [cell, shown] : slotsOnInterface)
        if (shown == &slot) return cell.Get();
    return nullptr;
}

void UserInterface::ClearRows() {
    slotsOnInterface.clear();
    rowsMade_ = 0;
    // All children of the content object go, not only those from MakeRow, so nothing else may be
    // kept there. Counting down keeps the remaining indices valid if a child leaves at once.
    engine::Transform& rows = Content();
    for (int i = rows.childCount() - 1; i >= 0; --i) {
        engine::GameObject& row = rows.GetChild(i)->gameObject();
        row.SetActive(false);  // gone from the drawing and the pointer in this frame already
        engine::Destroy(&row);
    }
}

engine::GameObject* UserInterface::MakeRow(const std::string& prefab, const std::string& name) {
    engine::GameObject* row = engine::Instantiate(prefab, &Content());
    if (!row) {
        engine::Debug::LogErrorf("The list {} cannot make its rows from \"{}\"", gameObject().name, prefab);
        return nullptr;
    }
    row->name = name;
    if (auto* rect = row->GetComponent<engine::RectTransform>()) {
        const int perLine = columns > 0 ? columns : 1;
        const int column = rowsMade_ % perLine, line = rowsMade_ / perLine;
        rect->SetAnchors({1, 1}, {1, 1});
        rect->pivot = {1, 1};
        rect->anchoredPosition = {-float(column) * rowSize.x, -float(line) * rowSize.y};
    }
    ++rowsMade_;
    return row;
}

void UserInterface::Link(ItemCell& cell, InventorySlot& slot) { slotsOnInterface.emplace_back(&cell, &slot); }

engine::Transform& UserInterface::Content() { return content ? content->transform() : transform(); }

}  // namespace Inventory
