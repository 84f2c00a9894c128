// Calls every method of Math.MathInterface with arrays, reads the results and sees each error
// message through the error's description. Ends with "N passed, M failed" and exit status M.
//
// JScript has no arrays of variants of its own: a dictionary's Items() makes one. Wine's JScript
// reads only arrays of variants, so the results that are arrays of doubles (GausMaster, Gaus,
// RegresPolynom) are checked for success here and read by the C++ client.
var passed = 0, failed = 0;

function check(name, ok) {
  if (ok) {
    passed++;
  } else {
    failed++;
    WScript.Echo("FAILED: " + name);
  }
}

function near(a, b) { return Math.abs(a - b) < 1e-9; }

function list(values) {
  var d = new ActiveXObject("Scripting.Dictionary");
  for (var i = 0; i < values.length; i++) d.Add(i, values[i]);
  return d.Items();
}

function matrix(rows) {
  var made = [];
  for (var i = 0; i < rows.length; i++) made.push(list(rows[i]));
  return list(made);
}

// Runs call; returns its result read as a JScript array, or null after checking that it failed
// with message.
function expectResult(name, call) {
  try {
    var result = call();
    check(name + " succeeds", true);
    return result;
  } catch (e) {
    check(name + " succeeds (" + e.description + ")", false);
    return null;
  }
}

function expectError(name, message, call) {
  try {
    call();
    check(name + " fails", false);
  } catch (e) {
    check(name + " reports \"" + message + "\" (got \"" + e.description + "\")",
          e.description === message);
  }
}

function read(result) { return result === null ? [] : new VBArray(result).toArray(); }

var m = null;
try {
  m = new ActiveXObject("Math.MathInterface");
  check("create", true);
} catch (e) {
  check("create (" + e.description + ")", false);
}

if (m !== null) {
  expectResult("GausMaster", function () { return m.GausMaster(matrix([[2, 1], [1, 3]]), list([3, 5])); });
  expectResult("Gaus", function () { return m.Gaus(matrix([[2, 1], [1, 3]]), list(["3", 5])); });
  expectResult("RegresPolynom", function () { return m.RegresPolynom(1, list([0, 1, 2]), list([1, 3, 5])); });

  var r = read(expectResult("RegresExtent", function () {
    return m.RegresExtent(list([-1, 1, 2]), list([0, 3, 12]));
  }));
  check("RegresExtent result", r.length === 2 && near(r[0], 3) && near(r[1], 2));

  r = read(expectResult("RegresExp", function () { return m.RegresExp(list([0, 1]), list([0, Math.E - 1])); }));
  check("RegresExp result", r.length === 3 && near(r[0], 1) && near(r[1], 1) && near(r[2], 1));

  var ay = list([-5, 0.001]);
  r = read(expectResult("RegresExpExt", function () { return m.RegresExpExt(list([0, 1]), ay); }));
  check("RegresExpExt result", r.length === 2 && near(r[0], 0.0001) && near(r[1], Math.log(10)));
  check("RegresExpExt leaves the caller's array alone", read(ay)[0] === -5);

  expectError("Vector of four elements", "Vektor has wrong dimention", function () {
    m.Gaus(matrix([[1, 0, 0], [0, 1, 0], [0, 0]]), list([1, 2, 3, 4]));
  });
  expectError("Row of two elements", "Matrix has wrong dimention", function () {
    m.GausMaster(matrix([[1, 0, 0], [0, 1, 0], [0, 0]]), list([1, 2, 3]));
  });
  expectError("No solution", "Equations system does not have any decision", function () {
    m.GausMaster(matrix([[0]]), list([1]));
  });
  expectError("Zero pivot", "!!!", function () { m.Gaus(matrix([[0, 1], [1, 0]]), list([2, 3])); });
  expectError("Point arrays of different sizes", "Arguments and values dimentions must be identical",
              function () { m.RegresPolynom(1, list([0, 1, 2, 3]), list([1, 2, 3])); });
  expectError("Degree out of range", "Polynomial degree must be from 0 to 15",
              function () { m.RegresPolynom(-1, list([0, 1]), list([1, 2])); });
  expectError("All x equal", "All arguments are equal",
              function () { m.RegresExpExt(list([2, 2]), list([1, 2])); });
}

WScript.Echo(passed + " passed, " + failed + " failed");
WScript.Quit(failed);
