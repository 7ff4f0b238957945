.pragma library

// The items a QML test drives, found as a learner sees them: by objectName,
// the visible ones only.

function descendants(item, name) {
    const found = []
    const pending = [item]
    while (pending.length > 0) {
        const it = pending.shift()
        if (it.objectName === name && it.visible)
            found.push(it)
        for (let i = 0; i < it.children.length; ++i)
            pending.push(it.children[i])
    }
    return found
}

// The one visible item of that name; a test fails on none or several.
function one(item, name) {
    const all = descendants(item, name)
    if (all.length !== 1)
        throw new Error(name + ": " + all.length + " visible")
    return all[0]
}

// A question page's chips in their order.
function chipsOf(page) {
    return descendants(page, "choiceChip").sort((a, b) => a.index - b.index)
}

// A check for tryVerify that holds once the item `find` returns stands where
// it stood at the check before; `settle` runs first each time, so that a
// reading which comes in then and builds its rows anew is seen before the
// item is found. The item last found is `check.item`.
function stillness(find, settle) {
    let before = ""
    const check = () => {
        settle()
        check.item = find()
        if (!check.item)
            return false
        const p = check.item.mapToItem(null, 0, 0)
        const now = p.x + "," + p.y + "," + check.item.width + "," + check.item.height
        const still = now === before
        before = now
        return still
    }
    check.item = null
    return check
}

// `inner` lies wholly inside `outer`, give or take half a pixel.
function within(inner, outer) {
    const r = inner.mapToItem(outer, 0, 0)
    return r.x >= -0.5 && r.y >= -0.5 && r.x + inner.width <= outer.width + 0.5
        && r.y + inner.height <= outer.height + 0.5
}
