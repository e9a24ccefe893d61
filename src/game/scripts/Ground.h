#pragma once

#include "platform/gpu/SceneNode.h"

#include <array>

namespace pelvorn {

struct Tunables;

/// A world's floor: a grid of tiles centred on the origin, which may scroll, and a row of tiles along each lane.
class Ground {
public:
    static constexpr int COLUMNS = 11;
    static constexpr int ROWS = 7;

    /// The values of `baseTile2Mode`.
    enum Pattern : int { CHECKERBOARD, COLUMN_STRIPES, ROW_STRIPES };

    /// One tile that differs from the pattern; its column and row count from the centre of the grid.
    struct TileOverride {
        std::string textureId;
        int column, row;
        int pivotX, pivotY;
    };

    /// Texture identifiers. Without a second tile there is no pattern.
    std::string baseTileName;
    std::string baseTile2Name;
    std::string pathTileName;
    int baseTile2Mode = CHECKERBOARD;
    double baseTilePivotX = -3;
    double baseTilePivotY = -9;
    /// The steps of the grid. The height is also that of a depth layer.
    double baseTileWidth = 126;
    double baseTileHeight = 53;
    /// Units per update. While it is 0 nothing in the world scrolls.
    double moveSpeed = 0;
    std::vector<TileOverride> tileOverrides;

protected:
    void attachGround(SceneNode& layer);
    void layGround(const Tunables& lanes);
    void scrollGround();
    /// Pivots and steps keep their values.
    void clearGround();

private:
    static constexpr int LANES = 3;

    const std::string* patternAt(int row, int column) const;
    double columnX(int column) const;
    double rowY(int row) const;
    void applyOverride(const TileOverride& entry);

    /// Row by row.
    std::array<SceneSprite, std::size_t{ROWS} * COLUMNS> baseTiles_;
    std::array<SceneSprite, std::size_t{LANES} * COLUMNS> pathTiles_;
    /// How far the grid has scrolled within one period of its pattern.
    double movePosOffsetX = 0;
};

} // namespace pelvorn
