#pragma once
// The ground of a terrain as one function, so that what is drawn and what is stood on agree.
// On the unit square (u and v -0.5..0.5) the ground is flat in its middle (hollows of at most
// kHollow) and rises from about a third of the way out to hills of height at most 1 at the rim;
// `seed` (0-255) picks the hills. The drawn ground is faceted: a grid of kCells × kCells cells,
// each cut into two flat triangles along a diagonal that alternates from cell to cell.
namespace engine {

class TerrainSurface {
public:
    static constexpr int kCells = 56;  // across each side
    static constexpr float kHollow = 0.004f;

    // The height at a corner of the grid (i and j 0..kCells, i along u, j along v).
    static float CornerHeight(int i, int j, int seed);
    // The height of the faceted ground at (u, v); outside the square, that of its nearest edge.
    static float Height(float u, float v, int seed);
    // Whether the cell (i, j) is cut from its corner (i, j) to (i + 1, j + 1).
    static bool CutsFromFirstCorner(int i, int j) { return (i + j) % 2 == 0; }
    // The coordinate of grid line i (0..kCells) on either axis.
    static float GridLine(int i) { return -0.5f + float(i) / float(kCells); }

private:
    // The smooth ground the corners sample.
    static float SmoothHeight(float u, float v, int seed);
};

}  // namespace engine
