/*
 * Composes the visible pages of a template into sections, then breaks a section's strips over as
 * many sheets as they need. A Paginator keeps a pen: y_ is the next free height, bottom_ the top
 * of the footers, and fresh_ tells that turning the page would gain nothing. place() decides
 * whether a cell goes here, on the next page or in parts; put() and slice() fill the page and move
 * the pen. If a total of pages is asked for, the same strips are run through twice, to count and
 * then to draw.
 */
#include "platform/report/internal/Paginator.h"

#include "platform/report/internal/Composer.h"

namespace kq::report {
namespace {

using Kind = Node::Kind;

// room() is this much too generous, so that rounding in summed heights does not push out a cell
// that just fits.
constexpr double Tolerance = 0.01;
constexpr double LeastBodyHeight = 15 * PageUnitsPerMm;

/// One <page> of a template with its composed body, which may take many sheets.
struct Section {
    const Node* node = nullptr;
    PreparedPage blank;
    QRectF area;
    Context::Moment start;
    Strips strips;
};

double heightOf(const std::vector<Cell>& cells)
{
    double height = 0;
    for (const Cell& cell : cells)
        height += cell.height;
    return height;
}

// Serves one section and is run once. Pages are appended to a list shared with the other sections,
// so the page number runs on from section to section.
class Paginator {
public:
    /// Without `draws` the pages are only good for counting.
    Paginator(const Section& section, Context& context, Composer& composer, std::vector<PreparedPage>& pages,
              bool draws)
        : section_(section), strips_(section.strips), context_(context), composer_(composer), pages_(pages),
          draws_(draws)
    {
    }

    void run()
    {
        openFirstPage();
        for (; current_ < strips_.size(); ++current_) {
            const Strip& strip = strips_[current_];
            // A fresh page is not left here, or new-page on the first strip would make an empty
            // sheet.
            if (!fresh_ && (strip.newPage || heightKeptTogether() > room()))
                nextPage();
            // A strip with a share takes what the strips after it leave: with room for 100 and 30
            // to follow, it asks for 70.
            place(strip.cell, left(), strip.cell.share > 0 ? room() - heightFrom(current_ + 1) : 0);
        }
        closePage();
    }

private:
    double left() const { return section_.area.left(); }
    double room() const { return bottom_ - y_ + Tolerance; }

    /// Of the current strip and those that it must not be parted from. A group too long for any page is let go.
    double heightKeptTogether() const
    {
        // The first round honours keepUntil in full, and strips drawn in may extend the end. If
        // that outgrows a fresh page, the second asks for just the next strip, so a header still
        // keeps its first line. If neither fits, 0 lets place() part the strip.
        for (const bool wholeGroups : {true, false}) {
            double height = 0;
            for (size_t i = current_, end = i + 1; i < end && height <= freshRoom_; ++i) {
                height += strips_[i].cell.height;
                const size_t asked = strips_[i].keepUntil;
                end = std::max(end, wholeGroups ? asked : std::min(asked, i + 2));
            }
            if (height <= freshRoom_)
                return height;
        }
        return 0;
    }

    /// Of the strips that could follow on this page.
    double heightFrom(size_t first) const
    {
        double height = 0;
        for (size_t i = first; i < strips_.size() && !strips_[i].newPage && height < room(); ++i)
            height += strips_[i].cell.height;
        return height;
    }

    std::vector<Cell> pageBands(Kind kind, bool firstPage)
    {
        std::vector<Cell> cells;
        for (const Node& band : section_.node->children)
            if (band.kind == kind && (band.onFirstPage || !firstPage))
                if (std::optional<Cell> cell = composer_.compose(band, section_.area.width()))
                    cells.push_back(std::move(*cell));
        return cells;
    }

    /// Answers the page's headers, which are still to be drawn.
    std::vector<Cell> openPage(bool first)
    {
        pages_.push_back(section_.blank);
        // Set before the bands are composed, as is the context, so that they can show this page's
        // number and its first strip's data. During the title the section's start is used, which
        // also holds when there are no strips.
        context_.page = int(pages_.size());
        context_.returnTo(inTitle_ ? section_.start : strips_[current_].moment);
        std::vector<Cell> headers = pageBands(Kind::PageHeader, first);
        // Composed at the opening because their height sets bottom_; closePage() draws them.
        footers_ = pageBands(Kind::PageFooter, first);

        y_ = section_.area.top();
        bottom_ = section_.area.bottom() - heightOf(footers_);
        freshRoom_ = room() - heightOf(headers);
        fresh_ = true;
        if (freshRoom_ < LeastBodyHeight)
            section_.node->place.fail("o cabeçalho e o rodapé não deixam espaço na página");
        return headers;
    }

    void openFirstPage()
    {
        const std::vector<Cell> headers = openPage(true);
        const size_t page = pages_.size();
        const std::vector<Cell> titles = pageBands(Kind::Title, true);
        for (const Cell& title : titles)
            place(title, left(), title.share > 0 ? room() - heightOf(headers) - heightFrom(0) : 0);
        // A title that ran over has opened another page, which has its header already.
        if (page == pages_.size())
            for (const Cell& header : headers)
                place(header, left());
        // Placing the headers cleared the flag, but a page with nothing but headers still counts
        // as fresh.
        fresh_ = titles.empty();
        inTitle_ = false;
    }

    void nextPage()
    {
        closePage();
        for (const Cell& header : openPage(false))
            put(header, left(), header.height);
        if (!inTitle_)
            repeatHeaders();
        // The headers have cleared the flag. Left so, a line of text taller than the room would
        // wait in moveSlice() from page to page without end.
        fresh_ = true;
    }

    void closePage()
    {
        y_ = bottom_;
        for (const Cell& footer : footers_)
            put(footer, left(), footer.height);
    }

    void repeatHeaders()
    {
        std::vector<const Cell*> headers;
        double height = 0;
        // The chain runs from the innermost header outwards, and inserting in front restores the
        // order. The headers are dropped together when they would take over half the room.
        for (int header = strips_[current_].headerAbove; header >= 0; header = strips_[header].headerAbove) {
            headers.insert(headers.begin(), &strips_[header].cell);
            height += strips_[header].cell.height;
        }
        if (height > room() / 2)
            return;
        for (const Cell* header : headers)
            put(*header, left(), header->height);
    }

    /// A cell goes whole onto this page or the next. One that no page can hold is parted between the things stacked
    /// in it, and failing that between its lines.
    void place(const Cell& cell, double x, double wantedHeight = 0)
    {
        // The page is turned just when that can help. Repeated headers may still leave too little
        // room on the new one, and then the cell is parted below.
        if (cell.height > room() && cell.height <= freshRoom_ && !fresh_)
            nextPage();
        if (cell.height <= room()) {
            // The wanted height came from room(), so its tolerance comes off again; with 0 wanted
            // the cell keeps its own height.
            put(cell, x, std::clamp(wantedHeight - Tolerance, cell.height, room()));
        } else if (cell.node->kind != Kind::Row && !cell.children.empty() && !isBoxed(*cell.node)) {
            for (const Cell& child : cell.children) {
                place(child, x + cell.node->padding.left());
                y_ = std::min(y_ + cell.node->gap, bottom_);
            }
        } else {
            slice(cell, x);
        }
    }

    // A fill or side border has to run on over the break, so such a cell is sliced rather than
    // parted into its children.
    static bool isBoxed(const Node& node) { return node.fill || (node.border & (Qt::LeftEdge | Qt::RightEdge)); }

    void put(const Cell& cell, double x, double height)
    {
        // The counting pass moves the pen all the same, so that it breaks pages as the drawing
        // pass does.
        if (draws_)
            cell.draw(pages_.back().marks, {x, y_}, height);
        y_ += height;
        fresh_ = false;
    }

    void slice(const Cell& cell, double x)
    {
        // Marks are drawn once, with y counted from the cell's top, then handed out page by page.
        // If no line has to wait, a cell 250 high with room for 100 is cut at 100 and 200, and the
        // last slice moves the pen by 50.
        std::vector<PageMark> waiting;
        cell.draw(waiting, {x, 0}, cell.height);
        for (double top = 0;; nextPage()) {
            const double cut = top + room();
            const double resumeAt = moveSlice(waiting, top, cut);
            if (cut >= cell.height) {
                y_ += cell.height - top;
                fresh_ = false;
                return;
            }
            top = resumeAt;
        }
    }

    /// Draws what lies above the cut, and answers where the next slice starts. Frames and fills are cut through; a
    /// line of text waits for the next page, unless no page could hold it either.
    double moveSlice(std::vector<PageMark>& waiting, double top, double cut)
    {
        double resumeAt = cut;
        std::vector<PageMark> later;
        for (PageMark& mark : waiting) {
            const bool cuttable = mark.kind == PageMark::Frame || mark.kind == PageMark::Fill;
            const bool straddles = mark.rect.bottom() > cut;
            // On a fresh page a line that starts in the upper half is drawn although it overruns,
            // since waiting would gain it little; without this slice() might not end.
            const bool hopeless = fresh_ && mark.rect.top() < top + room() / 2;
            if (mark.rect.top() >= cut || (straddles && !cuttable && !hopeless)) {
                // With the cut at 100, a line from 95 to 105 waits and the next slice starts at
                // 95.
                resumeAt = std::min(resumeAt, mark.rect.top());
                later.push_back(std::move(mark));
                continue;
            }
            if (cuttable) {
                // Copied before the clipping below, so the next slice has the whole frame to cut
                // from.
                if (straddles)
                    later.push_back(mark);
                mark.rect.setTop(std::max(mark.rect.top(), top));
                mark.rect.setBottom(std::min(mark.rect.bottom(), cut));
            }
            pages_.back().marks.emplace_back(std::move(mark)).rect.translate(0, y_ - top);
        }
        waiting = std::move(later);
        return resumeAt;
    }

    const Section& section_;
    const Strips& strips_;
    Context& context_;
    Composer& composer_;
    std::vector<PreparedPage>& pages_;
    const bool draws_;

    size_t current_ = 0;
    std::vector<Cell> footers_;
    double y_ = 0;
    double bottom_ = 0;
    double freshRoom_ = 0; ///< Between the header and the footer of a page.
    bool fresh_ = true;    ///< Nothing but headers is on the page, so another would be no roomier.
    bool inTitle_ = true;
};

std::vector<Section> composeSections(const Node& root, Context& context, Composer& composer)
{
    std::vector<Section> sections;
    context.enter(root);
    for (const Node& page : root.children) {
        if (!context.enter(page).visible)
            continue;
        const PreparedPage blank{page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait};
        const QRectF area = QRectF({}, blank.size()) - page.padding;
        // Items in braces are evaluated in order, so now() is taken before body() moves the rows.
        sections.push_back({&page, blank, area, context.now(), composer.body(page, area.width())});
    }
    if (sections.empty())
        root.place.fail("todas as páginas estão ocultas");
    return sections;
}

} // namespace

PreparedReport Paginate(const Template& design, TfrxReport& report, const std::function<void()>& onProgress)
{
    PreparedReport prepared;
    Context context(design, report);
    Typesetter typesetter(prepared.fonts);
    Composer composer(context, typesetter, onProgress);
    const std::vector<Section> sections = composeSections(design.root, context, composer);

    const auto paginate = [&](bool draws) {
        std::vector<PreparedPage> pages;
        for (const Section& section : sections)
            Paginator(section, context, composer, pages, draws).run();
        return pages;
    };
    // The number must stand before the drawing pass, whose page bands are composed afresh and can
    // then show it.
    if (std::ranges::count(design.expressions, Expression::Kind::TotalPages, &Expression::kind) > 0)
        context.totalPages = int(paginate(false).size());
    prepared.pages = paginate(true);
    context.returnTo(sections.front().start);
    return prepared;
}

} // namespace kq::report
