// The experiments' three graphs (top, middle, bottom) as a view of the activity, for any front
// end: each is set up afresh in its ranges whenever the activity sets them, drawn again when a
// recorded point changed, and otherwise only gains the markers of points recorded since.
#pragma once

#include "draw/surface.h"
#include "lab/table.h"
#include "lab/texts.h"
#include "pictures/graph.h"

#include <array>
#include <cstdint>
#include <string>

namespace lab {
class Activity;
}

namespace pictures {

// Pixels between each edge of a graph picture and its plot area.
inline constexpr int32_t GraphMargin = 35;

class GraphPictures {
public:
    // A graph's titles in the user's language: its vertical axis's name, its title and its
    // horizontal axis's name (lens 2's position on every graph; English unless given).
    struct Titles {
        std::string y;
        std::string main;
        std::string x = lab::English(lab::TextName::Lens2Axis);
    };
    // The three graphs' surfaces and titles, top to bottom, and the decimal separator their
    // tick labels write, as the user's language does.
    GraphPictures(const std::array<draw::Surface*, 3>& surfaces, std::array<Titles, 3> titles,
                  std::string decimalSeparator = ".");

    // Brings every graph up to the activity's ranges and table.
    void Show(const lab::Activity& activity);
    // Graph n (1 to 3) drawn afresh in its present ranges with every recorded point (a new
    // size or pixel ratio); nothing while it was never set up.
    void Replot(int n, const lab::Activity& activity);

    const Graph& At(int n) const { return graphs_[Index(n)]; }
    // The colour of graph n's markers.
    static draw::Rgb Colour(int n);

private:
    static int Index(int n) { return n < 1 ? 0 : n > 3 ? 2 : n - 1; }
    void ShowGraph(int n, const lab::Activity& activity);

    std::array<Graph, 3> graphs_{};
    std::array<draw::Surface*, 3> surfaces_;
    std::array<Titles, 3> titles_;
    std::string decimalSeparator_;
    // What each graph shows: the setting of its ranges, and the table its markers show.
    std::array<int, 3> rangeSettings_{};
    std::array<lab::Table, 3> plotted_{};
};

} // namespace pictures
