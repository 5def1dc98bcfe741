#pragma once

#include "platform/report/internal/Cell.h"
#include "platform/report/internal/Context.h"
#include "platform/report/internal/Typesetter.h"

#include <functional>

namespace kq::report {

/// One printed band, and what the page breaks must know about it.
struct Strip {
    Cell cell;
    Context::Moment moment;
    int headerAbove = -1; ///< The innermost strip to print again when a page starts here.
    int keepUntil = 0;    ///< The strips before that one should share this one's page.
    bool newPage = false;
};

using Strips = std::vector<Strip>;

/// Walks the data and turns a template's bands into cells.
class Composer {
public:
    Composer(Context& context, Typesetter& typesetter, std::function<void()> onProgress)
        : context_(context), typesetter_(typesetter), onProgress_(std::move(onProgress))
    {
    }

    /// The bands and lists of a page, without its title, header and footer.
    Strips body(const Node& page, double width);
    /// Nothing when it is hidden.
    std::optional<Cell> compose(const Node& node, double width);

private:
    struct Flow {
        double width = 0;
        Strips strips;
        int header = -1;
    };

    // Lists.cpp
    void addBand(Flow& flow, const Node& band);
    void addList(Flow& flow, const Node& list);
    void addLevel(Flow& flow, const Node& level, Range rows);
    void addGroups(Flow& flow, const Node& group, Range rows);
    void addDetails(Flow& flow, const Node& level, Range rows);

    // Composer.cpp
    Cell cellOf(const Node& node, const Geometry& geometry, double width);
    void fill(Cell& cell, const Geometry& geometry, double width);
    void fillRow(Cell& cell, double width);
    void fillText(Cell& cell, const std::vector<Run>& runs, double width);
    void fillCheck(Cell& cell, double width);
    void fillBarcode(Cell& cell, double width, double height);
    std::vector<Run> runsOf(const Node& node);
    static void stack(Cell& column, Cell child);

    // CrossTab.cpp
    void fillCrossTab(Cell& cell, double width);

    Context& context_;
    Typesetter& typesetter_;
    std::function<void()> onProgress_;
};

} // namespace kq::report
