/*
 * Outlines octree nodes as wire boxes: both tree functions walk the node's flat leaves list and
 * pass the chosen leaves to renderSelf, which sets line mode before DrawBox draws.
 */
#include "view/OctreeRender.h"

#include "model/OctreeNode.h"
#include "view/DrawBox.h"

#include <GL/gl.h>

#include <algorithm>

void renderSelf(const OctreeNode& node, bool)
{
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glTranslated(node.center.x, node.center.y, node.center.z);
  DrawBox(node.size.x, node.size.y, node.size.z);
  glPopMatrix();
  glPopAttrib();
}

void renderTree(const OctreeNode& node)
{
  for (const OctreeNode* leaf : node.leaves) renderSelf(*leaf);
}

void renderTree_onlyContainModel(const OctreeNode& node)
{
  const auto holdsTriangles = [](const std::vector<std::int32_t>& faces) { return !faces.empty(); };
  for (const OctreeNode* leaf : node.leaves) {
    // One non-empty list in facets is enough; a leaf without any lists is skipped.
    if (std::any_of(leaf->facets.begin(), leaf->facets.end(), holdsTriangles)) renderSelf(*leaf);
  }
}
