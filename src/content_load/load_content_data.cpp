/*
 * Runs the full step table over a new ContentSet, whose own records and problem list the steps
 * fill.
 */
#include "content_load/load_content_data.h"

#include "content_load/content_steps.h"

std::unique_ptr<ContentSet> LoadContentData(const std::string& dataFolder)
{
    auto content = std::make_unique<ContentSet>();
    ContentLoadState state{dataFolder, content->problems, content->data, content.get(), {}};
    RunContentSteps(ContentLoadSteps(), state);
    return content;
}
