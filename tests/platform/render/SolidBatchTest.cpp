#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

#include "platform/render/gl/SolidBatch.h"

namespace Platform {
namespace {

SolidVertex At(float x, float y, float z) {
    return {.Position = {x, y, z}, .Normal = {0, 0, 1}, .Color = {}, .Finish = {}};
}

std::vector<float> HeightsOf(const Triangles<SolidVertex>& triangles) {
    std::vector<float> heights;
    for (const std::uint32_t index : triangles.Indices) {
        EXPECT_LT(index, triangles.Vertices.size());
        if (index < triangles.Vertices.size()) heights.push_back(triangles.Vertices[index].Position.y);
    }
    return heights;
}

// The mesh is turned a quarter about z, so its own x becomes the height: a split by its own y would go wrong. The
// corner at x = 1 belongs to both triangles, one wholly high and one that reaches down below the line.
TEST(SolidBatchTest, FacesWhollyAboveTheHeightGoToTheHighBatchWithTheirOwnCorners) {
    Mesh mesh;
    mesh.Solid.Vertices = {At(1, 0, 0), At(2, 0, 0), At(2, 1, 0), At(0.2f, 0, 0), At(0.2f, 1, 0)};
    mesh.Solid.Indices = {0, 1, 2, 3, 0, 4};
    const PlacedMesh placed{&mesh, glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(0, 0, 1))};

    SolidBatch low, high;
    low.Add(placed, glm::vec4(0), &high, 0.61f);
    EXPECT_THAT(HeightsOf(high.Collected()), testing::Pointwise(testing::FloatNear(1e-5f), {1.0f, 2.0f, 2.0f}));
    EXPECT_THAT(HeightsOf(low.Collected()), testing::Pointwise(testing::FloatNear(1e-5f), {0.2f, 1.0f, 0.2f}));
    EXPECT_EQ(high.Collected().Vertices.size(), 3);
    EXPECT_EQ(low.Collected().Vertices.size(), 3);

    SolidBatch all;
    all.Add(placed, glm::vec4(0));
    EXPECT_EQ(all.Collected().Indices.size(), 6);
    EXPECT_EQ(all.Collected().Vertices.size(), 5);
}

}  // namespace
}  // namespace Platform
