'use strict';
// Where the tables and this tool live in the repository, and the records of
// a table header read back from its text.

const fs = require('fs');
const path = require('path');

const TOOL = path.join(__dirname, '..');
const ROOT = path.join(TOOL, '..', '..');
const LISTING = path.join(ROOT, 'rokuyo', 'tables', 'listing.hpp');
const COMMITTED_TABLE = path.join(ROOT, 'rokuyo', 'tables', 'extended.hpp');
const README = path.join(TOOL, 'README.md');

// The quoted records of a table header, in order.
function recordsOf(file) {
  return [...fs.readFileSync(file, 'utf8').matchAll(/^ {4}"(\d{4},[^"]*)",$/gm)].map((m) => m[1]);
}

module.exports = { TOOL, ROOT, LISTING, COMMITTED_TABLE, README, recordsOf };
