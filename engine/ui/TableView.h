// A scrolling list of rows of one size, row 0 at the top. A data source says
// how many rows there are, how big a row is and fills the cell of a row; only
// the rows in view have cells, and a cell that scrolls out waits in a queue to
// be handed out again (dequeueCell) for a row that scrolls in. A delegate hears
// of highlights (touch down on a row, cleared on lift or when the touch turns
// into a drag) and taps (a touch that ends on the row it began on without
// having scrolled).
#pragma once

#include <vector>

#include "ui/ScrollView.h"

namespace gv {

class TableView;

// A row of the table; game cells derive from it and add their parts.
class TableViewCell : public Node {
public:
    static TableViewCell* create() { return createAutoreleased<TableViewCell>(); }
    // The row shown; −1 while the cell waits to be reused.
    int row() const { return row_; }

private:
    friend class TableView;
    int row_ = -1;
};

// Data sources and delegates are not retained: they must outlive the table's
// use of them (a screen that holds its own table is both).
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfRows(TableView& table) = 0;
    // The size of every row; its width is the cells' width.
    virtual Size cellSize(TableView& table) = 0;
    // The cell that is to show `row`: the table's dequeueCell() when it gives
    // one, else a new cell; filled for the row. Null leaves the row empty.
    virtual TableViewCell* cellForRow(TableView& table, int row) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void cellTapped(TableView& table, TableViewCell& cell) = 0;
    virtual void cellHighlighted(TableView& /*table*/, TableViewCell& /*cell*/) {}
    virtual void cellUnhighlighted(TableView& /*table*/, TableViewCell& /*cell*/) {}
    // The cell scrolled out of view (or the data was reloaded) and waits to be
    // reused.
    virtual void cellWillBeRecycled(TableView& /*table*/, TableViewCell& /*cell*/) {}
};

class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize) {
        return createAutoreleased<TableView>(dataSource, viewSize);
    }
    bool init() override { return init(nullptr, Size()); }
    bool init(TableViewDataSource* dataSource, const Size& viewSize);

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* dataSource() const { return dataSource_; }
    // Also the scroll view's delegate.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* delegate() const { return delegate_; }

    // Asks the data source again for the rows and their size and rebuilds the
    // cells in view, keeping the same rows at the top where there still are.
    void reloadData();
    // A cell that scrolled out, to be filled for another row; null when none
    // waits. A reused cell keeps whatever its last row gave it.
    TableViewCell* dequeueCell();

    int numberOfRows() const { return rows_; }
    const Size& cellSize() const { return cellSize_; }
    // The cell of `row`, or null when the row is not in view.
    TableViewCell* cellAtRow(int row) const;
    // The cells in view, by row.
    const std::vector<RefPtr<TableViewCell>>& cellsInView() const { return inView_; }
    // Every cell the table holds: those in view and those waiting to be reused.
    std::size_t cellCount() const { return inView_.size() + queue_.size(); }

protected:
    void tapBegan(const Touch& touch) override;
    void tapEnded(const Touch& touch) override;
    void tapCancelled() override;
    void offsetChanged() override { layoutCells(); }

private:
    // Recycles the cells whose rows left the view and asks for the rows that
    // came into it.
    void layoutCells();
    void recycle(TableViewCell* cell);
    // The row under a point of the world; −1 for none.
    int rowAt(Vec2 world) const;
    void unhighlight();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    int rows_ = 0;
    Size cellSize_;
    std::vector<RefPtr<TableViewCell>> inView_;  // by row
    std::vector<RefPtr<TableViewCell>> queue_;
    RefPtr<TableViewCell> highlighted_;
};

}  // namespace gv
