/*
 * Builds a CrossPromoManager from a promos.json in the writable directory and checks which
 * promotions it holds as current, which pictures it caches and what it hands out for display. The
 * constructor already reads the document, fills the lists and starts the downloads, so a test puts
 * the document, the cached files and the network state in place before it calls build(). When
 * downloads matter, settle() lets them finish before files, counts and log lines are compared. The
 * dates in the documents are chosen around the fixture's day, 2026-01-01, which one test moves
 * forward by advancing the clock.
 */
#include "Classes/CrossPromoManager/CrossPromoManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/CrossPromoManager/PromoModelData.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/String.h"
#include "shell/PromotionCacheTest.h"

namespace {

// One promotion object of the document.
std::string promo(const std::string& picture, const std::string& link, const std::string& start,
                  const std::string& end) {
    // The values are pasted in without escaping, so a quote or a backslash in an argument would
    // break the JSON.
    return R"({"image":{"default":")" + picture + R"("},"link":{"url":")" + link + R"("},"dates":{"start":")" + start +
           R"(","end":")" + end + R"("}})";
}

std::string googleDocument(const std::vector<std::string>& promos) {
    std::string list;
    // The comma goes before an entry unless the list is still empty, so there is none at either
    // end, and an empty vector gives a valid empty "promos" array.
    for (const std::string& p : promos) list += (list.empty() ? "" : ",") + p;
    return R"([{"store":"google","promos":[)" + list + "]}]";
}

// A null list gives an empty vector, the same as a list with no entries, so tests that need to
// tell the two apart compare the pointer with nullptr. The cast is unchecked: the array must hold
// PromoModelData objects and nothing else.
std::vector<std::string> linksOf(eng::Array* promos) {
    std::vector<std::string> links;
    if (promos)
        for (eng::Ref* object : *promos) links.push_back(static_cast<PromoModelData*>(object)->getCrossPromoUrl());
    return links;
}

class CrossPromoManagerTest : public kxtest::PromotionCacheTest {
protected:
    void TearDown() override {
        // The manager goes before the base fixture is torn down. Left to the fixture's destructor,
        // it would outlive whatever PromotionCacheTest::TearDown() takes away.
        manager.reset();
        PromotionCacheTest::TearDown();
    }
    void writeDocument(const std::string& text) { kxtest::writeFile(writable("promos.json"), text); }
    // On a second call the new manager is constructed before the old one is destroyed, so the two
    // exist together for a moment.
    void build() { manager = std::make_unique<CrossPromoManager>(); }

    std::unique_ptr<CrossPromoManager> manager;
};

TEST_F(CrossPromoManagerTest, OnlyThisStoresPromotionsStrictlyBetweenTheirDaysAreCurrent) {
    setOnline(false);
    // Today is 2026-01-01.
    struct Case {
        // The link doubles as the name of the case: it is what linksOf() returns, so a failed
        // comparison shows which promotion is wrong.
        const char* link;
        const char* start;
        const char* end;
        bool current;
    } cases[] = {
        {"yesterday-to-tomorrow", "2025-12-31", "2026-01-02", true},
        {"starts-today", "2026-01-01", "2026-01-09", false},
        {"ends-today", "2025-12-01", "2026-01-01", false},
        {"over", "2025-01-01", "2025-06-30", false},
        {"to-come", "2026-02-01", "2026-03-01", false},
        // Compared as text: "2026-1-1" sorts after "2026-01-01", though as a date it is today.
        {"unpadded-end", "2025-12-31", "2026-1-1", true},
        {"not-a-date", "soon", "later", false},
    };
    // One pass over the table fills the document and both expectations: "all" has each case in
    // document order, "current" the subset that should count today.
    std::vector<std::string> promos, current, all;
    for (const Case& c : cases) {
        promos.push_back(promo("http://pics/" + std::string(c.link) + ".png", c.link, c.start, c.end));
        all.push_back(c.link);
        if (c.current) current.push_back(c.link);
    }
    // Its dates would make it current, so the missing link is the sole reason for it to be absent.
    // It stands last to keep the list indices equal to the indices of cases.
    promos.push_back(R"({"image":{"default":"http://pics/x.png"},"dates":{"start":"2025-01-01","end":"2027-01-01"}})");
    // The array holds a google list, an entry without a store, an apple list and a second google
    // list. substr(1) drops the opening bracket of googleDocument() so that its entry continues
    // this array. "replaced" is in no expected list: the later google list takes the place of the
    // earlier one.
    writeDocument(
        R"([{"store":"google","promos":[)" + promo("http://pics/old.png", "replaced", "2025-01-01", "2027-01-01") +
        R"(]},{"promos":[]},{"store":"apple","promos":[)" +
        promo("http://pics/apple.png", "apple", "2025-01-01", "2027-01-01") + "]}," + googleDocument(promos).substr(1));
    build();

    // The store's list keeps promotions that are over or still to come; getValidPromos() is the
    // filtered one.
    EXPECT_EQ(linksOf(manager->getPromoListOfAppStore()), all);
    EXPECT_EQ(linksOf(manager->getValidPromos()), current);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(manager->getPromoListOfAppStore()->at<PromoModelData>(i)->isPromoValid(), cases[i].current)
            << cases[i].link;
    // The promotion without a link is left out, and said so.
    EXPECT_TRUE(logs->hasLine("ERROR: PromoModelData::create failed to create and initialize a PromoModelData object"));
    EXPECT_TRUE(logs->hasLine("m_strPromoStartDate: 2025-12-31"));
}

TEST_F(CrossPromoManagerTest, ADocumentThatCannotBeUsedLeavesTheManagerEmpty) {
    struct Case {
        // The null case has to stay first. A document written by an earlier case would remain on
        // disk, and the manager would then find a file to read.
        const char* text;  // null: no document
        const char* line;
    } cases[] = {
        {nullptr, "ERROR: getDataFromJSON failed to read the \"promos.json\" file."},
        {"[{\"store\": ", "ERROR: CrossPromoManager::parseCrossPromoJSON failed to parse the JSON object."},
        {R"({"store":"google","promos":[]})", "FATAL ERROR: Failed to parse promos.json"},
    };
    for (const Case& c : cases) {
        // Without clearing, the lines that the cases have in common, such as the invalid argument
        // error, could be left over from the previous round.
        logs->clear();
        if (c.text) writeDocument(c.text);
        build();
        EXPECT_TRUE(logs->contains(c.line)) << c.line;
        EXPECT_TRUE(
            logs->hasLine("ERROR: Invalid input argument passed to CrossPromoManager::initializeCrossPromoManager"));
        EXPECT_EQ(manager->getPromoListOfAppStore(), nullptr);
        EXPECT_EQ(manager->getValidPromos(), nullptr);
        EXPECT_EQ(manager->getCachedPictureCount(), 0);
        EXPECT_FALSE(manager->showPromoTile());
        // Both strings start filled, so an empty result proves that getPromoToDisplay() cleared
        // them. The concatenation is empty only when both are.
        std::string picture = "before", link = "before";
        manager->getPromoToDisplay(&picture, &link);
        EXPECT_EQ(picture + link, "");
        EXPECT_TRUE(logs->hasLine("CrossPromoManager::getPromoToDisplay: No valid promos available to be displayed."));
    }
    // A document without this store's list: nothing is current, nothing is requested.
    writeDocument(R"([{"store":"apple","promos":[)" + promo("http://pics/a.png", "a", "2025-01-01", "2027-01-01") +
                  "]}]");
    build();
    EXPECT_EQ(manager->getPromoListOfAppStore(), nullptr);
    EXPECT_EQ(manager->getValidPromos(), nullptr);
    settle();
    EXPECT_TRUE(server.requestLines().empty());
    EXPECT_EQ(manager->parseCrossPromoJSON(nullptr), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CrossPromoManager::parseCrossPromoJSON"));
}

TEST_F(CrossPromoManagerTest, FileNamesAreTheLastPieceOfTheAddressAndNeverAPath) {
    setOnline(false);
    // An empty array is a usable document without promotions; the manager is needed here just to
    // call getFileNameFromUrl().
    writeDocument("[]");
    build();
    struct Case {
        const char* url;
        const char* name;
        bool refused;
    } cases[] = {
        {"http://host/pics/promo.png", "promo.png", false},
        {"http://host/pics/promo.png/", "promo.png", false},
        {"promo.png", "promo.png", false},
        {"", "", true},
        {"http://host/pics/..", "", true},
        {"http://host/pics/.", "", true},
        {"http://host/pics//", "", true},
        {"http://host/..\\..\\settings.png", "", true},
    };
    // One trailing slash is ignored, so "promo.png/" still gives "promo.png", but after "pics//"
    // the last piece is empty and is refused. In the backslash case the last piece after a slash
    // is "..\..\settings.png", which could lead out of the directory where backslashes separate
    // paths.
    for (const Case& c : cases) {
        logs->clear();
        EXPECT_EQ(manager->getFileNameFromUrl(c.url), c.name) << c.url;
        // Comparing with the flag checks both directions: a refusal has to be logged, and an
        // accepted address must not log one.
        EXPECT_EQ(logs->contains("gives no file name"), c.refused) << c.url;
    }
    EXPECT_EQ(manager->getFileNameFromUrl(nullptr), "");
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CrossPromoManager::getFileNameFromUrl"));
}

TEST_F(CrossPromoManagerTest, CurrentPicturesAreCachedOnceAndFailuresLeaveThePictureTable) {
    // Four outcomes are prepared: fresh.png is served as a real picture, broken.png arrives with
    // status 200 but cannot be decoded, cached.png is on disk before the manager exists, and
    // missing.png is served by nothing, which gives a 404.
    putPicture("/pics/fresh.png");
    server.putDocument("/pics/broken.png", "these bytes are no picture");
    kxtest::writeFile(writable("cached.png"), pictureBytes());
    const char* kOpen[] = {"2025-12-01", "2026-02-01"};
    writeDocument(googleDocument({
        promo(pictureUrl("/pics/fresh.png"), "fresh", kOpen[0], kOpen[1]),
        promo(pictureUrl("/pics/missing.png"), "missing", kOpen[0], kOpen[1]),
        promo(pictureUrl("/pics/cached.png"), "cached", kOpen[0], kOpen[1]),
        promo(pictureUrl("/pics/cached.png"), "sharing", kOpen[0], kOpen[1]),
        promo(pictureUrl("/pics/broken.png"), "broken", kOpen[0], kOpen[1]),
        promo(pictureUrl("/pics/.."), "unsafe", kOpen[0], kOpen[1]),
        promo(pictureUrl("/pics/expired.png"), "expired", "2025-01-01", "2025-02-01"),
    }));
    build();
    // The unsafe name leaves the current list at once; the cached picture
    // counts without a request, once for the two promotions that share it.
    EXPECT_EQ(linksOf(manager->getValidPromos()),
              (std::vector<std::string>{"fresh", "missing", "cached", "sharing", "broken"}));
    EXPECT_EQ(manager->getCachedPictureCount(), 1);
    // The table is keyed by picture address: fresh, missing, cached and broken make four.
    // "sharing" has the same address as "cached", while "unsafe" and "expired" get no entry.
    EXPECT_EQ(manager->getPictureTable()->count(), 4u);
    EXPECT_FALSE(manager->showPromoTile());
    settle();

    // The requests are sorted because the order in which parallel downloads reach the server is
    // not fixed. The cached, expired and unsafe pictures must not appear among them.
    EXPECT_EQ(sortedRequests(),
              (std::vector<std::string>{"GET /pics/broken.png HTTP/1.1", "GET /pics/fresh.png HTTP/1.1",
                                        "GET /pics/missing.png HTTP/1.1"}));
    EXPECT_TRUE(
        logs->hasLine("CrossPromoManager::promoImageDownloadCompleted:-\nHTTP Status Code: 200, tag = fresh.png"));
    EXPECT_TRUE(
        logs->hasLine("CrossPromoManager::promoImageDownloadCompleted:-\nHTTP Status Code: 404, tag = missing.png"));
    EXPECT_TRUE(logs->hasLine("response failed"));
    EXPECT_TRUE(logs->hasLine("error buffer: HTTP status 404"));
    // The promotion pictures keep their alpha channel.
    eng::Image::Format format = eng::Image::Format::RGB8;
    // The format starts as RGB8, so the comparison below can pass only if savedFormat() really
    // stored what it found.
    ASSERT_TRUE(savedFormat("fresh.png", &format));
    EXPECT_EQ(format, eng::Image::Format::RGBA8);
    // Bytes that are no picture count as a failed download: nothing claims a picture that is not there.
    EXPECT_FALSE(onWritable("broken.png"));
    EXPECT_FALSE(onWritable(".."));
    // cached.png counted from the start and fresh.png was added. The two failed downloads also
    // lost their table entries, which takes the table from four keys to two.
    EXPECT_EQ(manager->getCachedPictureCount(), 2);
    eng::Dictionary* table = manager->getPictureTable();
    EXPECT_EQ(table->textKeys().size(), 2u);
    EXPECT_EQ(table->textForKey(pictureUrl("/pics/fresh.png")), "fresh.png");
    EXPECT_EQ(table->textForKey(pictureUrl("/pics/cached.png")), "cached.png");
    EXPECT_TRUE(manager->showPromoTile());
}

TEST_F(CrossPromoManagerTest, APictureWhoseHeaderDeclaresAHugeSizeIsAFailedDownload) {
    // Decoded at four bytes a pixel, 100000 x 100000 pixels would need 40,000,000,000 bytes, so
    // the declared size has to be judged before memory is set aside for the pixels.
    server.putDocument("/pics/huge.png", kxtest::readFile(std::string(KX_SOURCE_DIR) +
                                                          "/tests/engine/fixtures/pictures/huge_header.png"));
    writeDocument(googleDocument({promo(pictureUrl("/pics/huge.png"), "huge", "2025-12-01", "2026-02-01")}));
    build();
    settle();
    EXPECT_TRUE(
        logs->hasLine("Image: the PNG picture declares 100000 x 100000 pixels, more than 4096 x 4096; it is refused"));
    EXPECT_TRUE(logs->hasLine("ERROR: the picture \"huge.png\" could not be decoded and saved; it is not cached."));
    EXPECT_FALSE(onWritable("huge.png"));
    EXPECT_EQ(manager->getCachedPictureCount(), 0);
    // The refusal ends like a 404 or undecodable bytes: no file, no count and no table entry.
    EXPECT_EQ(manager->getPictureTable()->count(), 0u);
}

TEST_F(CrossPromoManagerTest, OfflineAMissingPictureIsNeitherRequestedNorCounted) {
    setOnline(false);
    writeDocument(googleDocument({promo(pictureUrl("/pics/fresh.png"), "fresh", "2025-12-01", "2026-02-01")}));
    build();
    settle();
    EXPECT_TRUE(server.requestLines().empty());
    EXPECT_EQ(manager->getCachedPictureCount(), 0);
    // The entry stays because no download was tried and failed; a failed one would have removed
    // it.
    EXPECT_EQ(manager->getPictureTable()->count(), 1u);
    EXPECT_FALSE(manager->showPromoTile());
}

TEST_F(CrossPromoManagerTest, APictureThatArrivesAfterItsManagerIsGoneIsDropped) {
    putPicture("/pics/late.png");
    writeDocument(googleDocument({promo(pictureUrl("/pics/late.png"), "late", "2025-12-01", "2026-02-01")}));
    build();
    // The manager is destroyed while its download is still outstanding, so the answer arrives
    // during settle() with nobody to receive it.
    manager.reset();
    settle();
    // The request did reach the server. This shows that the answer was dropped, not that the
    // download never began.
    EXPECT_EQ(server.requestLines().size(), 1u);
    EXPECT_FALSE(logs->contains("promoImageDownloadCompleted"));
    EXPECT_FALSE(onWritable("late.png"));
}

TEST_F(CrossPromoManagerTest, ThePickIsARandomCurrentPromotionWithItsCachedPicture) {
    setOnline(false);
    kxtest::writeFile(writable("a.png"), pictureBytes());
    kxtest::writeFile(writable("b.png"), pictureBytes());
    writeDocument(googleDocument({promo("http://pics/a.png", "link-a", "2025-12-01", "2026-02-01"),
                                  promo("http://pics/b.png", "link-b", "2025-12-01", "2026-02-01")}));
    build();
    ASSERT_TRUE(manager->showPromoTile());
    std::vector<std::string> picked;
    // The picks agree with the draw taken modulo the number of current promotions: 4 % 2 = 0 picks
    // a.png, 7 % 2 = 1 picks b.png.
    eng::random::scriptLrand48({4, 7});
    for (int draw = 0; draw < 2; ++draw) {
        std::string picture, link;
        manager->getPromoToDisplay(&picture, &link);
        picked.push_back(picture + " " + link);
    }
    EXPECT_EQ(picked, (std::vector<std::string>{"a.png link-a", "b.png link-b"}));

    std::string link = "kept";
    // With a null output pointer the call is rejected before it writes anything, so the other
    // string keeps its value. This differs from having no current promotions, where both strings
    // are emptied.
    manager->getPromoToDisplay(nullptr, &link);
    EXPECT_EQ(link, "kept");
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument(s) passed to CrossPromoManager::getPromoToDisplay"));
}

TEST_F(CrossPromoManagerTest, ARefreshExpiresPromotionsWithTheirPicturesAndAddsNewOnesWithoutRequests) {
    setOnline(false);
    kxtest::writeFile(writable("ending.png"), pictureBytes());
    kxtest::writeFile(writable("staying.png"), pictureBytes());
    writeDocument(googleDocument({promo("http://pics/ending.png", "ending", "2025-12-01", "2026-01-03"),
                                  promo("http://pics/staying.png", "staying", "2025-12-01", "2026-02-01"),
                                  promo("http://pics/coming.png", "coming", "2026-01-02", "2026-02-01")}));
    build();
    ASSERT_EQ(linksOf(manager->getValidPromos()), (std::vector<std::string>{"ending", "staying"}));
    ASSERT_EQ(manager->getCachedPictureCount(), 2);

    // Back online, so the absence of requests further down is due to the refresh and not to a
    // missing network.
    setOnline(true);
    // Three days are 259200 seconds. "ending" ends on 2026-01-03 and is now over; "coming" started
    // on 2026-01-02 and is now current.
    eng::clock::advance(3 * 24 * 3600);  // 2026-01-04
    manager->refreshValidPromosCache();
    EXPECT_EQ(linksOf(manager->getValidPromos()), (std::vector<std::string>{"staying", "coming"}));
    // The store's list keeps its three entries in document order, so index 0 is still "ending" and
    // index 2 is "coming"; the refresh changes just their validity.
    eng::Array* list = manager->getPromoListOfAppStore();
    EXPECT_FALSE(list->at<PromoModelData>(0)->isPromoValid());
    EXPECT_TRUE(list->at<PromoModelData>(2)->isPromoValid());
    EXPECT_FALSE(onWritable("ending.png"));
    EXPECT_TRUE(onWritable("staying.png"));
    EXPECT_EQ(manager->getPictureTable()->textKeys(), std::vector<std::string>{"http://pics/staying.png"});
    EXPECT_EQ(manager->getCachedPictureCount(), 2);
    settle();
    EXPECT_TRUE(server.requestLines().empty());

    // The new promotion has no cached picture: its link comes without one.
    eng::random::scriptLrand48({3});
    // The draw 3 % 2 = 1 selects the second current promotion. The preset text shows that the
    // picture string is not cleared in this case, so a caller has to initialise it to notice that
    // there is no picture.
    std::string picture = "untouched", link;
    manager->getPromoToDisplay(&picture, &link);
    EXPECT_EQ(link, "coming");
    EXPECT_EQ(picture, "untouched");
}

}  // namespace
