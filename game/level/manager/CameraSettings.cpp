/*
 * Sizes and places an orthographic camera so that the board fills the window area left free by the
 * interface bars. InitializeCameraSettings stores the board and the stack headroom and fits once;
 * LateUpdate fits again when the window size differs from the last fitted one. Within Fit the
 * order matters: the canvases are laid out first, because FreeArea reads the bars' resulting
 * corners.
 */
#include "game/level/manager/CameraSettings.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/level/manager/GameServiceManager.h"

#include <algorithm>
#include <limits>

namespace Zanto::Vantor {

void CameraSettings::InitializeCameraSettings(const std::shared_ptr<const LevelDataSO>& /*levelData*/,
                                              engine::Transform& board) {
    m_board = engine::Ref<engine::Transform>(board);
    // Room over every cell for a stack as tall as the board deals at the start, so the top row's stacks
    // are seen whole; taller towers built in play may reach under the top bar, which is drawn over them.
    if (const GameServiceManager* root = GameServiceManager::Instance.Get(); root && root->gameplaySetting)
        m_stackHeadroom = static_cast<float>(root->gameplaySetting->stackLimit) *
                          root->gameplaySetting->pieceStackHeight;
    Fit();
}

void CameraSettings::LateUpdate() {
    // Before InitializeCameraSettings there is no board, so a size change does nothing yet.
    if (m_board && m_fittedScreen != glm::ivec2(engine::Screen::Width(), engine::Screen::Height())) Fit();
}

void CameraSettings::FitCanvases() const {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    for (const auto& canvas : canvases) {
        if (!canvas) continue;
        // The aspect ratios are compared by cross-multiplying. With a 1080x1920 reference, a
        // 1920x1080 window gives 3686400 > 1166400 and matches the height; a 1080x2400 window
        // gives 2073600 < 2592000 and matches the width.
        const glm::vec2 reference = canvas->ReferenceResolution();
        // Match the side that makes the whole reference layout fit.
        canvas->SetMatchWidthOrHeight(width * reference.y > height * reference.x ? 1.0f : 0.0f);
        // Laid out at once rather than left for later, as FreeArea measures the bars in the same
        // call to Fit.
        canvas->UpdateLayout();
    }
}

std::pair<glm::vec2, glm::vec2> CameraSettings::FreeArea() const {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    float bottom = 0.0f, top = height;
    // Takes the lowest and highest corner of a rectangle. The values are used as window pixels
    // without conversion.
    auto edges = [](engine::RectTransform& rect) {
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        for (const glm::vec3& corner : rect.GetWorldCorners()) {
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
        return std::pair{low, high};
    };
    for (const auto& bar : topBars)
        if (bar && bar->GetGameObject().ActiveInHierarchy()) top = std::min(top, edges(*bar).first);
    for (const auto& bar : bottomBars)
        if (bar && bar->GetGameObject().ActiveInHierarchy()) bottom = std::max(bottom, edges(*bar).second);
    const float gap = margin * std::min(width, height);
    // In a 1080x1920 window with margin 0.02 the gap is 21.6; bars ending at 300 and 1700 leave
    // heights 321.6 to 1678.4. If the bars meet or overlap, the upper limit is held at the lower
    // one instead of crossing it.
    return {{gap, bottom + gap}, {width - gap, std::max(bottom + gap, top - gap)}};
}

std::vector<glm::vec3> CameraSettings::BoardPoints() const {
    std::vector<glm::vec3> points;
    if (!m_board) return points;
    for (int i = 0; i < m_board->ChildCount(); ++i) {
        const GridNode* node = m_board->GetChild(i)->GetGameObject().GetComponent<GridNode>();
        // The spawner row above the board is never drawn.
        if (!node || node->NodeState() == NodeState::SPAWNER || !node->visual) continue;
        const auto* plate = node->visual->GetComponent<engine::MeshRenderer>();
        if (!plate || !plate->GetMesh()) continue;
        for (const glm::vec3& vertex : plate->GetMesh()->vertices) {
            const glm::vec3 world = node->visual->GetTransform().TransformPoint(vertex);
            points.push_back(world);
            // Both points are needed: the plate gives the near edge of the board and the lifted
            // copy the top of its stacks. The lift is along world y, whatever the camera's tilt.
            points.push_back(world + glm::vec3(0.0f, m_stackHeadroom, 0.0f));
        }
    }
    return points;
}

void CameraSettings::Fit() {
    // Recorded before the early return below, so a missing camera or an empty board does not make
    // LateUpdate retry on every frame.
    m_fittedScreen = {engine::Screen::Width(), engine::Screen::Height()};
    FitCanvases();
    engine::Camera* camera = mainCam.Get();
    const std::vector<glm::vec3> points = BoardPoints();
    if (!camera || points.empty()) return;

    engine::Transform& view = camera->GetTransform();
    const glm::vec3 right = view.Right(), up = view.Up(), forward = view.Forward();
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& p : points) {
        // Projecting onto the camera's right and up axes gives the board's outline as the camera
        // sees it, in world units.
        const glm::vec2 q(glm::dot(p, right), glm::dot(p, up));
        low = glm::min(low, q);
        high = glm::max(high, q);
    }
    const auto [areaLow, areaHigh] = FreeArea();
    // The lower bounds here and on the area keep the divisions below away from zero.
    const glm::vec2 extent = glm::max(high - low, glm::vec2(1e-3f));
    const glm::vec2 area = glm::max(areaHigh - areaLow, glm::vec2(1.0f));
    // The smaller ratio makes both sides fit: an outline of 10x8 in an area of 1000x1200 gives
    // min(100, 150) = 100 pixels per unit.
    const float pixelsPerUnit = std::min(area.x / extent.x, area.y / extent.y);
    const glm::vec2 screen(static_cast<float>(m_fittedScreen.x), static_cast<float>(m_fittedScreen.y));
    // The orthographic size is half the visible height, so 1920 pixels at 100 per unit give 9.6.
    camera->SetOrthographicSize(screen.y / (2.0f * pixelsPerUnit));
    // The middle of the board at the middle of the free area; the camera keeps its distance to the board.
    const glm::vec2 centre =
        (low + high) * 0.5f - ((areaLow + areaHigh) * 0.5f - screen * 0.5f) / pixelsPerUnit;
    // If the free area's middle lies 40 pixels above the window's, at 100 pixels per unit the
    // camera goes 0.4 units below the board's middle, which lifts the board by 40 pixels.
    view.SetPosition(right * centre.x + up * centre.y + forward * glm::dot(view.Position(), forward));
}

} // namespace Zanto::Vantor
