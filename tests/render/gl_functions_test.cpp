/*
 * Loads the OpenGL function table through fake lookups and checks which missing names fail the
 * load and which just switch a feature off. LookupWithout builds a lookup that finds everything
 * except the listed names, so no GL context is needed. The addresses it hands out are compared or
 * stored here but not called through.
 */
#include "render/gl_api.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

void StandIn() {}

// Answers every name with a stand-in address except the ones listed, which get `answer`.
gl::GlProcLookup LookupWithout(std::set<std::string> names, std::intptr_t answer = 0)
{
    // The set is moved into the lambda, so the lookup owns its names and stays valid after
    // LookupWithout returns.
    return [names = std::move(names), answer](const char* name) -> void* {
        if (names.count(name) != 0) {
            return reinterpret_cast<void*>(answer);
        }
        return reinterpret_cast<void*>(&StandIn);
    };
}

TEST(GlFunctions, AllEntryPointsFoundEnableEveryFeature)
{
    gl::GlApi api;
    ASSERT_TRUE(gl::LoadGlFunctions(api, LookupWithout({})));
    EXPECT_TRUE(api.hasFramebuffers);
    EXPECT_TRUE(api.hasFramebufferTexture);
    EXPECT_TRUE(api.hasTimerQueries);
    EXPECT_TRUE(api.hasMultiDraw);
    EXPECT_NE(api.glDrawElementsInstanced, nullptr);
    EXPECT_NE(api.glBlitFramebuffer, nullptr);
}

TEST(GlFunctions, AMissingRequiredEntryPointFailsTheLoad)
{
    for (const char* name : {"glGenBuffers", "glVertexAttribDivisor", "glUniform1i", "glClear", "glReadPixels"}) {
        // A fresh table per name keeps pointers from an earlier load from hiding the missing one.
        gl::GlApi api;
        EXPECT_FALSE(gl::LoadGlFunctions(api, LookupWithout({name}))) << name;
    }
    gl::GlApi api;
    // An empty lookup has nothing to call, and the load must report failure instead of trying.
    EXPECT_FALSE(gl::LoadGlFunctions(api, gl::GlProcLookup{}));
}

TEST(GlFunctions, SmallNumberAnswersCountAsMissing)
{
    // These answers are not null, so a plain null check would accept them and leave an uncallable
    // pointer in the table.
    for (std::intptr_t answer : {std::intptr_t{1}, std::intptr_t{2}, std::intptr_t{3}, std::intptr_t{-1}}) {
        gl::GlApi api;
        EXPECT_FALSE(gl::LoadGlFunctions(api, LookupWithout({"glCreateShader"}, answer))) << answer;
    }
}

TEST(GlFunctions, AMissingOptionalEntryPointOnlyTurnsItsFeatureOff)
{
    struct Case {
        const char* name;
        bool framebuffers;
        bool framebufferTexture;
        bool timers;
        bool multiDraw;
    };
    // Blitting and multisampled renderbuffers share one flag, so losing either clears
    // hasFramebuffers. glFramebufferTexture2D has a flag of its own, and losing it leaves
    // hasFramebuffers set.
    const Case cases[] = {
        {"glBlitFramebuffer", false, true, true, true},
        {"glRenderbufferStorageMultisample", false, true, true, true},
        {"glFramebufferTexture2D", true, false, true, true},
        {"glGetQueryObjectui64v", true, true, false, true},
        {"glMultiDrawElements", true, true, true, false},
    };
    for (const Case& c : cases) {
        gl::GlApi api;
        // The load itself still has to succeed, otherwise the flags below would say nothing about
        // optional features.
        ASSERT_TRUE(gl::LoadGlFunctions(api, LookupWithout({c.name}))) << c.name;
        EXPECT_EQ(api.hasFramebuffers, c.framebuffers) << c.name;
        EXPECT_EQ(api.hasFramebufferTexture, c.framebufferTexture) << c.name;
        EXPECT_EQ(api.hasTimerQueries, c.timers) << c.name;
        EXPECT_EQ(api.hasMultiDraw, c.multiDraw) << c.name;
    }
}

}  // namespace
