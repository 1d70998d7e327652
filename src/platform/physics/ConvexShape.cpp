/*
 * Turns the convex hull of a set of points into triangles by having Bullet compute the hull and
 * then fanning each of its faces out from one corner.
 */
#include "platform/physics/ConvexShape.h"

#include <LinearMath/btConvexHullComputer.h>

namespace Platform {

std::vector<Vec3> HullTriangles(const std::vector<Vec3>& points) {
    std::vector<Vec3> triangles;
    if (points.size() < 3) return triangles;

    btConvexHullComputer hull;
    hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    // The hull's own vertices are rounded to a grid; the points they came from are exact.
    const auto corner = [&](int vertex) { return points[hull.original_vertex_index[vertex]]; };
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const int apex = first->getSourceVertex();
        // A face of n corners gives n - 2 triangles: with corners A, B, C, D and A as the apex,
        // the edge B-C gives ABC, C-D gives ACD, and D-A ends the loop.
        for (const auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex;
             edge = edge->getNextEdgeOfFace()) {
            triangles.insert(triangles.end(),
                             {corner(apex), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())});
        }
    }
    return triangles;
}

}  // namespace Platform
