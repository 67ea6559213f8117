// The interrupt controllers' registers as a program sees them through the ports.
#include <gtest/gtest.h>

#include "pc98/cpu.h"
#include "pc98/devices/pic.h"
#include "pc98/machine.h"

namespace pc98::video {
namespace {

struct PicTest : ::testing::Test {
    Machine m;
    MachineScope scope{m};
    InterruptControllers& pic = install_interrupt_controllers(m);
};

TEST_F(PicTest, MasksReadBackAndGateTheSlaveThroughTheCascade) {
    EXPECT_TRUE(inp(0x02) & 0x80) << "the cascade starts closed";
    EXPECT_EQ(inp(0x0A), 0xFF);
    struct Case {
        uint8_t master, slave;
        bool irq13;
    };
    const Case cases[] = {
        {0x7F, 0xDF, true}, {0xFF, 0xDF, false}, {0x7F, 0x20, false}, {0x00, 0x00, true}};
    for (const Case& c : cases) {
        outp(0x02, c.master);
        outp(0x0A, c.slave);
        EXPECT_EQ(inp(0x02), c.master);
        EXPECT_EQ(inp(0x0A), c.slave);
        EXPECT_EQ(pic.unmasked(13), c.irq13) << std::hex << int(c.master) << " " << int(c.slave);
    }
}

TEST_F(PicTest, EndOfInterruptClearsTheHighestPriorityInService) {
    outp(0x02, 0x00);
    outp(0x0A, 0x00);
    EXPECT_EQ(pic.acknowledge(14), 0x16);
    outp(0x00, 0x20);  // master ended, slave input 6 still in service
    EXPECT_TRUE(pic.can_accept(13)) << "a higher priority nests";
    EXPECT_EQ(pic.acknowledge(13), 0x15);
    EXPECT_FALSE(pic.can_accept(12)) << "the cascade is in service at the master";

    outp(0x08, 0x0B);
    EXPECT_EQ(inp(0x08), 0x60);
    outp(0x08, 0x20);
    EXPECT_EQ(inp(0x08), 0x40) << "IRQ 13 ended first; the selection stays";
    outp(0x08, 0x66);  // specific end of input 6
    EXPECT_EQ(inp(0x08), 0x00);
    EXPECT_EQ(pic.master_in_service(), 0x80);
    outp(0x00, 0x20);
    EXPECT_EQ(pic.master_in_service(), 0x00);
}

TEST_F(PicTest, TheCommandPortReadsRequestsUnlessInServiceIsSelected) {
    outp(0x0A, 0xDF);
    pic.request(13);
    outp(0x08, 0x0A);
    EXPECT_EQ(inp(0x08), 0x20);
    outp(0x08, 0x0B);
    EXPECT_EQ(inp(0x08), 0x00);
    pic.acknowledge(13);
    EXPECT_EQ(inp(0x08), 0x20);
    outp(0x08, 0x0A);
    EXPECT_EQ(inp(0x08), 0x00) << "the request was taken";
}

TEST_F(PicTest, AnInitialisationSequenceSetsTheVectorBaseAndLeavesTheMaskToItsOwnWrite) {
    // Word 1 (edge, cascade, word 4 follows), then base, cascade wiring, mode.
    const uint8_t slave_init[] = {0x11, 0x30, 0x07, 0x09};
    outp(0x08, slave_init[0]);
    for (int i = 1; i < 4; ++i) outp(0x0A, slave_init[i]);
    EXPECT_EQ(inp(0x0A), 0x00) << "initialisation opens the mask";
    outp(0x0A, 0xDF);
    EXPECT_EQ(inp(0x0A), 0xDF);
    outp(0x02, 0x7F);
    EXPECT_EQ(pic.acknowledge(13), 0x35);
}

}  // namespace
}  // namespace pc98::video
