#include "ui/TableView.h"

#include <algorithm>
#include <cmath>

namespace gv {

bool TableView::init(TableViewDataSource* dataSource, const Size& viewSize) {
    ScrollView::init(viewSize);
    dataSource_ = dataSource;
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    delegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::reloadData() {
    RefPtr<TableView> keep(this);  // what is told may drop the table
    unhighlight();
    for (auto it = inView_.rbegin(); it != inView_.rend(); ++it) recycle(*it);
    inView_.clear();
    rows_ = dataSource_ ? std::max(0, dataSource_->numberOfRows(*this)) : 0;
    cellSize_ = dataSource_ ? dataSource_->cellSize(*this) : Size();
    if (cellSize_.height <= 0) rows_ = 0;  // rows without height cannot be laid out
    setContainerSize({cellSize_.width, rows_ * cellSize_.height});
    layoutCells();
}

TableViewCell* TableView::dequeueCell() {
    if (queue_.empty()) return nullptr;
    // Handed out like a new cell from a factory: the release pool holds it
    // until the end of the frame.
    TableViewCell* cell = queue_.back();
    cell->retain();
    cell->autorelease();
    queue_.pop_back();
    return cell;
}

TableViewCell* TableView::cellAtRow(int row) const {
    for (const auto& cell : inView_)
        if (cell->row_ == row) return cell.get();
    return nullptr;
}

void TableView::recycle(TableViewCell* cell) {
    RefPtr<TableViewCell> keep(cell);
    if (cell == highlighted_.get()) unhighlight();
    if (delegate_) delegate_->cellWillBeRecycled(*this, *cell);
    cell->row_ = -1;
    // Out of the tree, so that nothing of it draws or takes touches; its
    // actions and timers wait for its next row.
    container()->removeChild(cell, false);
    // However the data source behaves, no more wait than can be in view.
    const float h = cellSize_.height;
    const std::size_t most = h > 0 ? static_cast<std::size_t>(viewSize().height / h) + 2 : 0;
    if (queue_.size() < most) queue_.push_back(cell);
}

void TableView::layoutCells() {
    const float h = cellSize_.height;
    // The rows that meet the view: row r spans [r h, (r + 1) h) measured down
    // from the content's top, the view [top, top + view height).
    const float top = rows_ * h + contentOffset() - viewSize().height;
    int first = 0, last = -1;
    if (rows_ > 0) {
        first = std::max(0, static_cast<int>(std::floor(top / h)));
        last = std::min(rows_ - 1, static_cast<int>(std::ceil((top + viewSize().height) / h)) - 1);
    }
    std::vector<RefPtr<TableViewCell>> leaving;
    std::erase_if(inView_, [&](const RefPtr<TableViewCell>& cell) {
        const bool out = cell->row_ < first || cell->row_ > last;
        if (out) leaving.push_back(cell);
        return out;
    });
    // The cells that left first, so that the rows coming in can reuse them.
    for (auto& cell : leaving) recycle(cell);
    if (!dataSource_) return;
    RefPtr<TableView> keep(this);
    for (int row = first; row <= last; ++row) {
        if (cellAtRow(row)) continue;
        RefPtr<TableViewCell> cell = dataSource_->cellForRow(*this, row);
        if (!cell || cell->row_ >= 0) continue;  // nothing, or a cell already in view
        cell->row_ = row;
        cell->setAnchorPoint({0, 0});
        cell->setContentSize(cellSize_);
        cell->setPosition(0, (rows_ - 1 - row) * h);
        if (cell->parent() != container()) {
            cell->removeFromParent(false);
            container()->addChild(cell);
        }
        auto at = std::find_if(inView_.begin(), inView_.end(),
                               [row](const RefPtr<TableViewCell>& c) { return c->row_ > row; });
        inView_.insert(at, cell);
    }
}

int TableView::rowAt(Vec2 world) const {
    const float h = cellSize_.height;
    if (rows_ == 0) return -1;
    const float y = container()->convertToNodeSpace(world).y;
    const int row = static_cast<int>(std::floor((rows_ * h - y) / h));
    return row >= 0 && row < rows_ ? row : -1;
}

// --- taps ----------------------------------------------------------------------

void TableView::tapBegan(const Touch& touch) {
    TableViewCell* cell = cellAtRow(rowAt(touch.location));
    if (!cell) return;
    highlighted_ = cell;
    if (delegate_) delegate_->cellHighlighted(*this, *cell);
}

void TableView::tapCancelled() {
    unhighlight();
}

void TableView::tapEnded(const Touch& touch) {
    RefPtr<TableViewCell> cell = highlighted_;
    if (!cell) return;
    RefPtr<TableView> keep(this);
    unhighlight();
    if (rowAt(touch.location) == cell->row_ && delegate_) delegate_->cellTapped(*this, *cell);
}

void TableView::unhighlight() {
    RefPtr<TableViewCell> cell = std::move(highlighted_);
    highlighted_ = nullptr;
    if (cell && delegate_) delegate_->cellUnhighlighted(*this, *cell);
}

}  // namespace gv
