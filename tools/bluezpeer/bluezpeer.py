#!/usr/bin/python3
"""A stand-in for BlueZ's agent side, for tests of the program's pairing agent.

    bluezpeer.py --address BUS_ADDRESS

It joins the D-Bus bus at BUS_ADDRESS (a private dbus-daemon, never the
system bus), owns the name org.bluez and serves org.bluez.AgentManager1 at
/org/bluez. Each call it receives is printed on one line:

    REGISTER <agent path> <capability>
    DEFAULT <agent path>
    UNREGISTER <agent path>

Commands on standard input, one per line, call the agent that registered
last (it is remembered after it unregisters), as bluetoothd would:

    pin <device path>             RequestPinCode -> REPLY PIN <device> <pin>
    passkey <device path>         RequestPasskey -> REPLY PASSKEY <device> <number>
    confirm <device path> <n>     RequestConfirmation -> REPLY CONFIRMED <device>
    stranger pin <device path>    RequestPinCode from another connection that
                                  does not own org.bluez
    quit

A refused call prints REPLY ERROR <device> <D-Bus error name>; a call before
any agent registered prints REPLY NOAGENT. "READY <unique name>" is printed once the
name is owned.
"""

import argparse
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

AGENT_INTERFACE = "org.bluez.Agent1"
MANAGER_INTERFACE = "org.bluez.AgentManager1"


def say(*words):
    print(" ".join(str(w) for w in words), flush=True)


class AgentManager(dbus.service.Object):
    """org.bluez.AgentManager1: remembers the agent that registered last."""

    def __init__(self, bus):
        super().__init__(bus, "/org/bluez")
        self.agent = None  # (unique bus name, object path)

    @dbus.service.method(MANAGER_INTERFACE, in_signature="os", out_signature="", sender_keyword="sender")
    def RegisterAgent(self, path, capability, sender=None):
        self.agent = (sender, str(path))
        say("REGISTER", path, capability)

    @dbus.service.method(MANAGER_INTERFACE, in_signature="o", out_signature="", sender_keyword="sender")
    def RequestDefaultAgent(self, path, sender=None):
        say("DEFAULT", path)

    @dbus.service.method(MANAGER_INTERFACE, in_signature="o", out_signature="", sender_keyword="sender")
    def UnregisterAgent(self, path, sender=None):
        say("UNREGISTER", path)


class Peer:
    def __init__(self, address):
        self.bus = dbus.bus.BusConnection(address)
        self.stranger = dbus.bus.BusConnection(address)
        self.bus.request_name("org.bluez", dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
        self.manager = AgentManager(self.bus)
        self.loop = GLib.MainLoop()
        GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, self.command)
        say("READY", self.bus.get_unique_name())

    def agent(self, connection):
        owner, path = self.manager.agent
        return dbus.Interface(connection.get_object(owner, path, introspect=False), AGENT_INTERFACE)

    def call(self, connection, method, device, args, label):
        if self.manager.agent is None:
            say("REPLY", "NOAGENT")
            return

        def done(*result):
            say("REPLY", label, device, *[str(value) for value in result])

        def failed(error):
            say("REPLY", "ERROR", device, error.get_dbus_name())

        getattr(self.agent(connection), method)(dbus.ObjectPath(device), *args,
                                                reply_handler=done, error_handler=failed)

    def command(self, source, condition):
        line = source.readline()
        if not line:
            self.loop.quit()
            return False
        words = line.split()
        if not words:
            return True
        connection = self.bus
        if words[0] == "stranger":
            connection = self.stranger
            words = words[1:]
        if words[0] == "quit":
            self.loop.quit()
            return False
        if words[0] == "pin":
            self.call(connection, "RequestPinCode", words[1], [], "PIN")
        elif words[0] == "passkey":
            self.call(connection, "RequestPasskey", words[1], [], "PASSKEY")
        elif words[0] == "confirm":
            self.call(connection, "RequestConfirmation", words[1], [dbus.UInt32(int(words[2]))], "CONFIRMED")
        else:
            say("UNKNOWN", words[0])
        return True


def main():
    parser = argparse.ArgumentParser(description="BlueZ's agent side on a private bus")
    parser.add_argument("--address", required=True, help="address of the private bus")
    options = parser.parse_args()
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    Peer(options.address).loop.run()


if __name__ == "__main__":
    main()
