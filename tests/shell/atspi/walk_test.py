"""What a screen reader finds in the calculator over AT-SPI: every key, menu item and viewer
value has a name, menu items name their words without the shortcut, a key presses through
its action, and an action that opens a modal dialog returns at once."""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


def wait_for(find, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def descendants(node, depth=0):
    if node is None or depth > 20:
        return
    yield node
    for k in range(node.childCount):
        yield from descendants(node.getChildAtIndex(k), depth + 1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for k in range(desktop.childCount):
        app = desktop.getChildAtIndex(k)
        if app is not None and app.name == "Numora":
            return app
    return None


def window(app, role, name):
    # A window that has just closed may still be listed for a moment: it counts as gone.
    try:
        for k in range(app.childCount):
            child = app.getChildAtIndex(k)
            if child is not None and child.getRole() == role and child.name == name:
                return child
    except GLib.GError:
        pass
    return None


def named(root, role, name):
    for node in descendants(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def do_action(node):
    """Runs the node's first action and says how long the call took."""
    start = time.monotonic()
    node.queryAction().doAction(0)
    return time.monotonic() - start


def main(program):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8")
    env.pop("QT_QPA_PLATFORM", None)
    env["XDG_CONFIG_HOME"] = tempfile.mkdtemp()
    env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp()
    os.chmod(env["XDG_RUNTIME_DIR"], 0o700)
    calculator = subprocess.Popen([program], env=env)
    try:
        app = wait_for(application)
        check(app is not None, "the calculator shows up on the accessibility bus")
        if app is None:
            return
        frame = wait_for(lambda: window(app, pyatspi.ROLE_FRAME, "Numora"))
        check(frame is not None, "the calculator's window is there")

        keys = [n for n in descendants(frame) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        check(len(keys) == 39, "39 keys, found %d" % len(keys))
        check(all(k.name.strip() for k in keys), "every key has a name")

        bar = next(n for n in descendants(frame) if n.getRole() == pyatspi.ROLE_MENU_BAR)
        items = [n for n in descendants(bar) if n.getRole() == pyatspi.ROLE_MENU_ITEM]
        check(len(items) > 15, "the menu items are there (%d)" % len(items))
        for item in items:
            check(item.name.strip() != "", "a menu item without a name")
            check("\t" not in item.name, "menu item %r names its shortcut" % item.name)
        sair = named(bar, pyatspi.ROLE_MENU_ITEM, "Sair")
        check(sair is not None, "the item Sair")
        if sair is not None:
            binding = sair.queryAction().getKeyBinding(0)
            check("F4" in binding, "Sair announces its shortcut (%r)" % binding)

        # The stack viewer, opened through its menu item: its values carry their names.
        check(do_action(named(bar, pyatspi.ROLE_MENU_ITEM, "Pilha...")) < 2, "Pilha returns")
        viewer = wait_for(lambda: window(app, pyatspi.ROLE_DIALOG, "Pilha"))
        check(viewer is not None, "the stack viewer opens")
        if viewer is not None:
            values = {}
            for node in descendants(viewer):
                if node.getRole() == pyatspi.ROLE_LABEL and node.description:
                    values[node.description] = node
            check(sorted(values) == sorted(["Último X", "T", "Z", "Y", "X"]),
                  "the stack viewer's values describe their labels (%s)" % sorted(values))
            check(all(v.name.strip() for v in values.values()), "every value has a name")
            x = values.get("X")
            # A key pressed through its action reaches the calculator.
            seven = named(frame, pyatspi.ROLE_PUSH_BUTTON, "Sete")
            check(seven is not None, "the key Sete")
            if seven is not None and x is not None:
                do_action(seven)
                check(wait_for(lambda: "7" in x.name or None, 5) is not None,
                      "the key Sete pressed through its action shows 7 in X (%r)" % x.name)

        # An item that opens a modal dialog returns before the dialog closes.
        editor_item = named(bar, pyatspi.ROLE_MENU_ITEM, "Registradores de Armazenamento...")
        check(do_action(editor_item) < 2, "the editor's menu item returns at once")
        editor = wait_for(lambda: window(app, pyatspi.ROLE_DIALOG, "Altera Registradores..."))
        check(editor is not None, "the register editor opens")
        if editor is not None:
            cancel = named(editor, pyatspi.ROLE_PUSH_BUTTON, "Cancela")
            check(do_action(cancel) < 2, "Cancela returns")
            check(wait_for(lambda: None if window(app, pyatspi.ROLE_DIALOG,
                                                   "Altera Registradores...") else True, 5),
                  "Cancela closes the editor")

        # Sair ends the process at once.
        start = time.monotonic()
        do_action(named(bar, pyatspi.ROLE_MENU_ITEM, "Sair"))
        try:
            calculator.wait(10)
        except subprocess.TimeoutExpired:
            pass
        took = time.monotonic() - start
        print("Sair ended the calculator in %.2f s" % took, flush=True)
        check(calculator.returncode == 0, "the calculator ends with status 0")
        check(took < 0.8, "Sair ends the calculator at once (%.2f s)" % took)
    finally:
        if calculator.poll() is None:
            calculator.kill()
            calculator.wait()


if __name__ == "__main__":
    main(sys.argv[1])
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
    print("all checks passed")
