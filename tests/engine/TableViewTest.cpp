/*
 * Drives a table of 100-point rows in a view 400 points high and checks which rows are built,
 * where they sit and which touches are reported. One object acts as both data source and delegate
 * and writes down each request and notice, so the tests compare whole sequences as text. Offsets
 * are negative: the content's top shows at view height minus content height, 400 - 3000 = -2600
 * for 30 rows. Cells pass from the loaded rows to a queue and back, so the count of cells created
 * shows whether they are reused.
 */
#include "engine/TableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/internal/InputInjector.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Rows of 100 points; notes what the table asks and reports.
struct Rows : public TableViewDataSource, public TableViewDelegate {
    Size cellSizeForTable(TableView*) override { return Size(300, 100); }
    // Read from a plain member, so a test can change the row count and reload.
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        // The queue is asked first and a cell is made only when it is empty; created therefore
        // counts new cells, not rows built.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++created;
        }
        // Written while the table is building, so it records the offset and content height in
        // force at that moment. The "(indexed)" ending appears if a reused cell still carries its
        // old row number.
        built.push_back(
            "build " + std::to_string(idx) + " at offset " + std::to_string(int(table->getContentOffset().y)) + " of " +
            std::to_string(int(table->getContentSize().height)) + (cell->getIdx() == -1 ? "" : " (indexed)"));
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override {
        heard.push_back("touched " + std::to_string(cell->getIdx()));
    }
    void tableCellHighlight(TableView*, TableViewCell* cell) override {
        heard.push_back("highlight " + std::to_string(cell->getIdx()));
    }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override {
        heard.push_back("unhighlight " + std::to_string(cell->getIdx()));
    }
    ssize_t count = 30;
    int created = 0;
    std::vector<std::string> built;
    std::vector<std::string> heard;  // touch notices
};

class TableViewTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->stepFrame();
    }

    // A view of 300 x 400 at the origin.
    TableView* makeTable(TableView::VerticalFillOrder order) {
        // The delegate and the fill order are set before the reload, so the first rows are already
        // built in the wanted order.
        TableView* table = TableView::create(&rows, Size(300, 400));
        table->setDelegate(&rows);
        table->setVerticalFillOrder(order);
        scene->addChild(table);
        table->reloadData();
        return table;
    }

    static std::vector<ssize_t> loadedRows(const TableView* table) {
        std::vector<ssize_t> out;
        for (const TableViewCell* cell : table->getLoadedCells()) out.push_back(cell->getIdx());
        return out;
    }

    static InputInjector* input() { return InputInjector::getInstance(); }

    Scene* scene = nullptr;
    // Tables are given this object's address, so it must outlive their use of it.
    Rows rows;
};

// With 30 rows, row 0 sits at 3000 - 100 = 2900 when filled from the top; filled from the bottom,
// row 26 sits at 26 x 100 = 2600. Both orders show the same stretch of the content, 2600 to 3000.
TEST_F(TableViewTest, AfterAReloadShowsTheTopOfTheContentInEitherFillOrder) {
    struct Case {
        TableView::VerticalFillOrder order;
        std::vector<ssize_t> loaded;
        float firstY;  // where the first loaded row sits in the container
    } cases[] = {
        // Row 0 at the top: the first rows show.
        {TableView::VerticalFillOrder::TOP_DOWN, {0, 1, 2, 3}, 2900},
        // Row 0 at the bottom: the highest rows show.
        {TableView::VerticalFillOrder::BOTTOM_UP, {26, 27, 28, 29}, 2600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.order));
        TableView* table = makeTable(c.order);
        EXPECT_EQ(table->getContentSize(), Size(300, 3000));
        EXPECT_EQ(table->getContentOffset(), Vec2(0, -2600));
        EXPECT_EQ(loadedRows(table), c.loaded);
        EXPECT_EQ(table->getLoadedCells().front()->getPosition(), Vec2(0, c.firstY));
        EXPECT_EQ(table->getLoadedCells().front()->getParent(), table->getContainer());
        EXPECT_EQ(table->cellAtIndex(15), nullptr);
        // The next case adds its own table to the same scene, so this one is taken out.
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, ReloadQueuesEveryRowThenSizesThenScrollsToTheTopThenBuilds) {
    TableView* table = makeTable(TableView::VerticalFillOrder::BOTTOM_UP);
    // Moves away from the top first, so the reload has to scroll back by itself.
    table->setContentOffset(Vec2(0, -1000));
    // Ten rows are 1000 points high, so the top is at 400 - 1000 = -600 and rows 6 to 9 fill the
    // view.
    rows.count = 10;
    rows.built.clear();
    const int createdBefore = rows.created;
    table->reloadData();
    // Every row is built with the new size and the top offset already in
    // place, from cells that came back through the queue.
    EXPECT_EQ(rows.built,
              (std::vector<std::string>{"build 6 at offset -600 of 1000", "build 7 at offset -600 of 1000",
                                        "build 8 at offset -600 of 1000", "build 9 at offset -600 of 1000"}));
    EXPECT_EQ(rows.created, createdBefore);
    EXPECT_EQ(loadedRows(table), (std::vector<ssize_t>{6, 7, 8, 9}));

    // No rows: nothing is built and the queue keeps every cell.
    rows.count = 0;
    table->reloadData();
    EXPECT_TRUE(table->getLoadedCells().empty());
    EXPECT_EQ(table->getContentSize(), Size(300, 0));
    EXPECT_EQ(table->getQueuedCellCount(), 4u);
}

TEST_F(TableViewTest, RowsScrolledOutGoToTheQueueAndComeBackForNewRows) {
    TableView* table = makeTable(TableView::VerticalFillOrder::TOP_DOWN);
    TableViewCell* firstRow = table->cellAtIndex(0);
    ASSERT_NE(firstRow, nullptr);
    const int created = rows.created;

    // The view now covers 2450 to 2850 of the content. Row 1 (2800 to 2900) and row 5 (2400 to
    // 2500) each show by half, so five cells are needed where four were enough.
    table->setContentOffset(Vec2(0, -2450));  // rows 1..5 intersect the view
    EXPECT_EQ(loadedRows(table), (std::vector<ssize_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(rows.created, created + 1);  // row 0's cell was queued, then reused for row 4
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(firstRow->getIdx(), 4);
    // Row 4 counted from the top: its lower edge is 5 x 100 below 3000.
    EXPECT_EQ(firstRow->getPosition(), Vec2(0, 3000 - 500));

    table->setContentOffset(Vec2(0, 0));  // the bottom: rows 26..29
    EXPECT_EQ(loadedRows(table), (std::vector<ssize_t>{26, 27, 28, 29}));
    // Five cells came free and four were used again, which leaves one.
    EXPECT_EQ(table->getQueuedCellCount(), 1u);
    TableViewCell* queued = table->dequeueCell();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->getIdx(), TableViewCell::kInvalidIndex);
    EXPECT_EQ(queued->getParent(), nullptr);
    EXPECT_EQ(table->dequeueCell(), nullptr);
}

TEST_F(TableViewTest, ACellIsTouchedOnlyWhenTheContentMovedAtMostSevenPoints) {
    TableView* table = makeTable(TableView::VerticalFillOrder::BOTTOM_UP);
    struct Case {
        float drag;
        std::vector<std::string> heard;
    } cases[] = {
        {0, {"highlight 27", "unhighlight 27", "touched 27"}},
        {7, {"highlight 27", "unhighlight 27", "touched 27"}},
        {8, {"highlight 27", "unhighlight 27"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        // Puts the content back at the top, so each drag starts from -2600.
        table->reloadData();
        rows.heard.clear();
        // Row 27 spans y 100..200 of the view; dragging up keeps it under the finger.
        input()->drag(Vec2(150, 150), Vec2(150, 150 + c.drag), 1);
        EXPECT_EQ(rows.heard, c.heard);
        EXPECT_EQ(table->getContentOffset().y, -2600 + c.drag);
    }
}

TEST_F(TableViewTest, ACellIsNotTouchedWhenTheTouchEndsOnAnotherRowOrIsCancelled) {
    TableView* table = makeTable(TableView::VerticalFillOrder::TOP_DOWN);
    // At the top without bounce the content cannot follow a downward drag.
    table->setBounceable(false);
    // The finger goes from row 0 (300 to 400) to row 1 (200 to 300). As the content stays put, the
    // distance moved cannot be what prevents the touch.
    input()->drag(Vec2(150, 350), Vec2(150, 250), 1);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -2600));
    EXPECT_EQ(rows.heard, (std::vector<std::string>{"highlight 0", "unhighlight 0"}));

    rows.heard.clear();
    input()->touchBegan(3, Vec2(150, 350));
    input()->touchCancelled(3);
    EXPECT_EQ(rows.heard, (std::vector<std::string>{"highlight 0", "unhighlight 0"}));

    // Outside the view nothing is claimed.
    rows.heard.clear();
    // The view ends at y 400, so a tap at 450 lies above it and finds no taker.
    EXPECT_FALSE(input()->tap(Vec2(150, 450)));
    EXPECT_TRUE(rows.heard.empty());
}

TEST_F(TableViewTest, ALoadedCellKnowsItsRowAndTheRowUnderAPointIsFound) {
    TableView* table = makeTable(TableView::VerticalFillOrder::TOP_DOWN);
    for (TableViewCell* cell : table->getLoadedCells()) EXPECT_EQ(table->cellAtIndex(cell->getIdx()), cell);
    EXPECT_EQ(table->indexFromOffset(Vec2(10, 2950)), 0);
    EXPECT_EQ(table->indexFromOffset(Vec2(10, 50)), 29);
    // The content ends at 3000, so a point at 3050 belongs to no row.
    EXPECT_EQ(table->indexFromOffset(Vec2(10, 3050)), -1);
    EXPECT_EQ(table->offsetFromIndex(29), Vec2(0, 0));
    table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    EXPECT_EQ(table->indexFromOffset(Vec2(10, 50)), 0);
    // No reload is called here: changing the fill order alone must replace rows 0 to 3 with those
    // now at the top.
    EXPECT_EQ(loadedRows(table), (std::vector<ssize_t>{26, 27, 28, 29}));
}

}  // namespace
